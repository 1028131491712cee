# A text built with append, read with string index at every position and string range
# at every third, then a 100-character text spliced repeatedly; several rounds.
proc work {rounds} {
  set total 0
  for {set r 0} {$r < $rounds} {incr r} {
    set s {}
    for {set i 0} {$i < 2000} {incr i} {append s x$i}
    set len [string length $s]
    set count 0
    for {set i 0} {$i < $len} {incr i} {
      if {[string index $s $i] eq "x"} {incr count}
    }
    for {set i 0} {$i < $len} {incr i 3} {
      incr count [string length [string range $s $i [expr {$i + 1}]]]
    }
    set t abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
    for {set i 0} {$i < 2000} {incr i} {
      set at [expr {$i % 90}]
      set t [string range $t 0 $at]XY[string range $t [expr {$at + 3}] end]
    }
    incr total [expr {$count + [string length $t]}]
  }
  return $total
}
puts [work 300]
