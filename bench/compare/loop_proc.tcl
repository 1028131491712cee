proc count {n} {
  set i 0
  while {$i < $n} {incr i}
  return $i
}
puts [count 1000000]
