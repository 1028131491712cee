set l {}
for {set i 10000} {$i > 0} {incr i -1} {lappend l $i}
set sum 0
for {set r 0} {$r < 10} {incr r} {
  set sorted [lsort -integer $l]
  foreach x $sorted {incr sum $x}
}
puts "[lindex $sorted 0] $sum"
