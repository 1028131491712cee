# A list built from an LCG with lappend, read in order and at strided positions,
# its largest element found with foreach, then sorted as integers; repeated.
proc work {rounds n} {
  set total 0
  for {set r 0} {$r < $rounds} {incr r} {
    set x $r
    set l {}
    for {set i 0} {$i < $n} {incr i} {
      set x [expr {($x * 1103515245 + 12345) % 2147483648}]
      lappend l [expr {$x % 100000}]
    }
    set sum 0
    for {set i 0} {$i < $n} {incr i} {incr sum [lindex $l $i]}
    for {set i 0} {$i < $n} {incr i} {incr sum [lindex $l [expr {($i * 37) % $n}]]}
    set max 0
    foreach v $l {if {$v > $max} {set max $v}}
    set sorted [lsort -integer $l]
    incr total [expr {$sum + $max + [lindex $sorted 0]}]
  }
  return $total
}
puts [work 100 10000]
