# format of computed numbers, %.3f and %d, measured with string length.
proc work {n} {
  set total 0
  for {set i 0} {$i < $n} {incr i} {
    set a [format "%.3f" [expr {$i * 0.25}]]
    set b [format "%d" [expr {$i * 7}]]
    incr total [string length $a$b]
  }
  return $total
}
puts [work 500000]
