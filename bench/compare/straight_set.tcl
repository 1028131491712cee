set script "set a 1;"
for {set k 0} {$k < 20} {incr k} {set script $script$script}
eval $script
puts $a
