# Merges the tables farm-bench printed, one a farm, into one table: a
# column a farm with its median, and beside the largest farm of each kind
# (scaleN, otherN) SQLite's figure and the ratio; the last row is each
# farm's peak memory. Steps come in the order they first appear.
#   awk -f bench/table.awk <farm-bench output>...

/^Farm / {
    farm = $0
    sub(/^Farm /, "", farm)
    sub(/, [0-9]+ runs$/, "", farm)
    sub(/.*\//, "", farm)
    farms[++farmCount] = farm
    next
}

/^\| / && farm != "" && !/^\| Step \|/ {
    split($0, cell, / *\| */)
    step = cell[2]
    if (!(step in listed)) {
        listed[step] = 1
        steps[++stepCount] = step
    }
    median[farm, step] = cell[3]
    sqlite[farm, step] = cell[5]
    ratio[farm, step] = cell[6]
}

/^Peak memory: / { peak[farm] = $3 }

function title(farm) {
    return match(farm, /[0-9]+$/) ? substr(farm, 1, RSTART - 1) " " substr(farm, RSTART) : farm
}

# Whether the farm is the largest of its kind: its SQLite and ratio shown.
function detailed(farm,    kind, scale, i, other) {
    if (!match(farm, /^[a-z]+[0-9]+$/))
        return 0
    match(farm, /[0-9]+$/)
    kind = substr(farm, 1, RSTART - 1)
    scale = substr(farm, RSTART) + 0
    for (i = 1; i <= farmCount; ++i) {
        other = farms[i]
        if (match(other, /[0-9]+$/) && substr(other, 1, RSTART - 1) == kind && substr(other, RSTART) + 0 > scale)
            return 0
    }
    return 1
}

function cellOf(value) { return value == "" ? "-" : value }

END {
    header = "| Step |"
    rule = "|---|"
    for (i = 1; i <= farmCount; ++i) {
        header = header " " title(farms[i]) " |"
        rule = rule "---:|"
        if (detailed(farms[i])) {
            header = header " " title(farms[i]) ": SQLite | " title(farms[i]) ": ratio |"
            rule = rule "---:|---:|"
        }
    }
    print header
    print rule
    for (s = 1; s <= stepCount; ++s) {
        line = "| " steps[s] " |"
        for (i = 1; i <= farmCount; ++i) {
            line = line " " cellOf(median[farms[i], steps[s]]) " |"
            if (detailed(farms[i]))
                line = line " " cellOf(sqlite[farms[i], steps[s]]) " | " cellOf(ratio[farms[i], steps[s]]) " |"
        }
        print line
    }
    line = "| Peak memory (MB) |"
    for (i = 1; i <= farmCount; ++i)
        line = line " " cellOf(peak[farms[i]]) " |" (detailed(farms[i]) ? " | |" : "")
    print line
}
