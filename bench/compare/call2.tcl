# A two-argument procedure called in a loop inside a procedure.
proc add {a b} {return [expr {$a + $b}]}
proc work {n} {
  set sum 0
  for {set i 0} {$i < $n} {incr i} {set sum [add $sum $i]}
  return $sum
}
puts [work 2000000]
