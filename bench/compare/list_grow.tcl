# A list grown with lappend and read as it grows (its length, its last element), then
# changed element by element with lset and read back.
proc work {n} {
  set l {}
  set sum 0
  for {set i 0} {$i < $n} {incr i} {
    lappend l $i
    incr sum [llength $l]
    incr sum [lindex $l end]
  }
  for {set i 0} {$i < $n} {incr i 2} {lset l $i 0}
  for {set i 0} {$i < $n} {incr i} {incr sum [lindex $l $i]}
  return $sum
}
puts [work 100000]
