# A dictionary grown one key at a time, then counted into and gathered into, each change
# made to the variable's own dictionary.
proc work {n} {
  set d {}
  for {set i 0} {$i < $n} {incr i} {dict set d key$i $i}
  for {set i 0} {$i < $n} {incr i} {dict incr d key[expr {($i * 7919) % $n}] 3}
  set groups {}
  for {set i 0} {$i < $n} {incr i} {dict lappend groups g[expr {$i % 500}] $i}
  return [list [dict get $d key0] [dict size $d] [llength [dict get $groups g7]]]
}
puts [work 60000]
