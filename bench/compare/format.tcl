set out {}
for {set i 0} {$i < 100000} {incr i} {set out [format "%.3f %8.2f" ${i}.25 ${i}.5]}
puts $out
