for {set i 0} {$i < 100000} {incr i} {set a($i) $i}
set sum 0
for {set i 0} {$i < 100000} {incr i} {incr sum $a($i)}
puts $sum
