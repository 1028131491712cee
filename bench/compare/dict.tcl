set d {}
for {set i 0} {$i < 100000} {incr i} {lappend d k$i $i}
set sum 0
for {set r 0} {$r < 5} {incr r} {
  for {set i 0} {$i < 100000} {incr i} {incr sum [dict get $d k$i]}
}
puts $sum
