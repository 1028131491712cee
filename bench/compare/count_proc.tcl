# A counting for loop in a procedure adding its counter.
proc work {n} {
  set sum 0
  for {set i 0} {$i < $n} {incr i} {incr sum $i}
  return $sum
}
puts [work 10000000]
