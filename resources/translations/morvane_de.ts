<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>morvane::AacnLabels</name>
    <message>
        <source>exceptionally low</source>
        <extracomment>The AACN consensus labels (Guilmette et al., 2020), from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>außergewöhnlich niedrig</translation>
    </message>
    <message>
        <source>below average</source>
        <translation>unterdurchschnittlich</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>unterer Durchschnitt</translation>
    </message>
    <message>
        <source>average</source>
        <translation>durchschnittlich</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>oberer Durchschnitt</translation>
    </message>
    <message>
        <source>above average</source>
        <translation>überdurchschnittlich</translation>
    </message>
    <message>
        <source>exceptionally high</source>
        <translation>außergewöhnlich hoch</translation>
    </message>
</context>
<context>
    <name>morvane::AboutWindow</name>
    <message>
        <source>© %1 %2</source>
        <extracomment>The copyright line: %1 is the year, %2 the authors (&quot;the Morvane authors&quot;).</extracomment>
        <translation>© %1 %2</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Über Morvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Morvane icon</source>
        <translation>Morvane-Symbol</translation>
    </message>
</context>
<context>
    <name>morvane::BandSystems</name>
    <message>
        <source>AACN</source>
        <extracomment>The short names of the systems of range labels, in brackets after a label: &quot;average (AACN)&quot;.</extracomment>
        <translation>AACN</translation>
    </message>
    <message>
        <source>WISC-V</source>
        <translation>WISC-V</translation>
    </message>
    <message>
        <source>traditional Wechsler</source>
        <translation>Wechsler, traditionell</translation>
    </message>
</context>
<context>
    <name>morvane::BuildNormsDialog</name>
    <message>
        <source>Blom (a = 3/8)</source>
        <translation>Blom (a = 3/8)</translation>
    </message>
    <message>
        <source>Tukey (a = 1/3)</source>
        <translation>Tukey (a = 1/3)</translation>
    </message>
    <message>
        <source>Rankit (a = 1/2)</source>
        <translation>Rankit (a = 1/2)</translation>
    </message>
    <message>
        <source>Van der Waerden (a = 0)</source>
        <translation>Van der Waerden (a = 0)</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Diese Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation>Diese Datei ist leer.</translation>
    </message>
    <message>
        <source>Build Norms</source>
        <translation>Normen erstellen</translation>
    </message>
    <message>
        <source>Sample read</source>
        <translation>Gelesener Anteil der Stichprobe</translation>
    </message>
    <message>
        <source>Description of each group</source>
        <translation>Beschreibung jeder Gruppe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Schiefe</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Exzess</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Open the &amp;Norms</source>
        <translation>Normen ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Stichprobendatei</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>&amp;Sample:</source>
        <translation>&amp;Stichprobe:</translation>
    </message>
    <message>
        <source>The column of the sample that holds the raw scores</source>
        <translation>Die Spalte der Stichprobe mit den Rohwerten</translation>
    </message>
    <message>
        <source>A column that splits the sample into groups, each normed on its own</source>
        <translation>Eine Spalte, die die Stichprobe in Gruppen teilt, jede mit eigenen Normen</translation>
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation>&amp;Gruppenspalte:</translation>
    </message>
    <message>
        <source>It holds &amp;ages, grouped in bands with the edges</source>
        <translation>Sie enthält &amp;Alter, in Altersbänder mit den Grenzen geteilt</translation>
    </message>
    <message>
        <source>Age band edges</source>
        <translation>Grenzen der Altersbänder</translation>
    </message>
    <message>
        <source>Increasing ages: 6 7 8 makes the bands from 6 up to 7 and from 7 up to 8</source>
        <translation>Aufsteigende Alter: 6 7 8 ergibt die Bänder von 6 bis unter 7 und von 7 bis unter 8</translation>
    </message>
    <message>
        <source>e.g. 6 7 8 9 10</source>
        <extracomment>A hint inside the empty field of age band edges.</extracomment>
        <translation>z.&#xa0;B. 6 7 8 9 10</translation>
    </message>
    <message>
        <source>Rank &amp;method:</source>
        <translation>Rang&amp;methode:</translation>
    </message>
    <message>
        <source>&amp;Lower raw scores are better (errors, time)</source>
        <translation>&amp;Niedrigere Rohwerte sind besser (Fehler, Zeit)</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>Optional: the test&apos;s reliability, for a 95 % interval of each T score</source>
        <translation>Optional: die Reliabilität des Tests, für ein 95-%-Intervall jedes T-Werts</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>Reliabili&amp;tät:</translation>
    </message>
    <message>
        <source>Norm &amp;table (CSV):</source>
        <translation>Normtabelle (CS&amp;V):</translation>
    </message>
    <message>
        <source>Norms &amp;file:</source>
        <translation>Normen&amp;datei:</translation>
    </message>
    <message>
        <source>Choose Sample</source>
        <translation>Stichprobe wählen</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>None: one group</source>
        <extracomment>The first choice of the group column: the sample is normed as one group.</extracomment>
        <translation>Keine: eine Gruppe</translation>
    </message>
    <message>
        <source> norms</source>
        <extracomment>Added to the sample&apos;s name to name the norm table written beside it.</extracomment>
        <translation> Normen</translation>
    </message>
    <message>
        <source>The age band edges must be two or more increasing ages, such as 6 7 8 9.</source>
        <translation>Die Grenzen der Altersbänder müssen zwei oder mehr aufsteigende Alter sein, etwa 6 7 8 9.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1, such as %1.</source>
        <translation>Die Reliabilität muss eine Zahl zwischen 0 und 1 sein, etwa %1.</translation>
    </message>
    <message>
        <source>The sample, the norm table and the norms file need three different names.</source>
        <translation>Stichprobe, Normtabelle und Normendatei brauchen drei verschiedene Namen.</translation>
    </message>
    <message>
        <source>Building the norms…</source>
        <translation>Die Normen werden erstellt…</translation>
    </message>
    <message>
        <source>Building was cancelled; no file was written.</source>
        <translation>Das Erstellen wurde abgebrochen; keine Datei wurde geschrieben.</translation>
    </message>
    <message>
        <source>Nobody in the sample falls in the band %1.</source>
        <translation>Niemand in der Stichprobe fällt in das Band %1.</translation>
    </message>
    <message>
        <source>Raw s&amp;core column:</source>
        <translation>Spalte der &amp;Rohwerte:</translation>
    </message>
    <message>
        <source>Norms built and written to %1 and %2; groups: %3.</source>
        <translation>Normen erstellt und in %1 und %2 geschrieben; Gruppen: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rows could not be used:</source>
        <comment>%1 of %2 row could not be used:</comment>
        <translation>
            <numerusform>%1 von %2 Zeile war nicht verwendbar:</numerusform>
            <numerusform>%1 von %2 Zeilen waren nicht verwendbar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rows without a raw score were left out.</source>
        <comment>%1 row without a raw score was left out.</comment>
        <translation>
            <numerusform>%1 Zeile ohne Rohwert wurde ausgelassen.</numerusform>
            <numerusform>%1 Zeilen ohne Rohwert wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::BuildNormsJob</name>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Floor effect in group %1: %3 % have the lowest score, %2.</source>
        <translation>Bodeneffekt in Gruppe %1: %3 % haben den niedrigsten Wert, %2.</translation>
    </message>
    <message>
        <source>Ceiling effect in group %1: %3 % have the highest score, %2.</source>
        <translation>Deckeneffekt in Gruppe %1: %3 % haben den höchsten Wert, %2.</translation>
    </message>
    <message>
        <source>Group %1 is strongly skewed (skewness %2).</source>
        <translation>Gruppe %1 ist stark schief verteilt (Schiefe %2).</translation>
    </message>
    <message>
        <source>The sample %1 could not be opened: %2.</source>
        <translation>Die Stichprobe %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The sample %1 is empty.</source>
        <translation>Die Stichprobe %1 ist leer.</translation>
    </message>
    <message>
        <source>The sample %1 could not be read: %2</source>
        <translation>Die Stichprobe %1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The raw scores of group %1 run from %2 to %3, wider than any test&apos;s %4 points: is the score column the right one?</source>
        <translation>Die Rohwerte der Gruppe %1 reichen von %2 bis %3, weiter als die %4 Punkte jedes Tests: Ist die Spalte der Rohwerte die richtige?</translation>
    </message>
    <message>
        <source>The sample %1 has no raw score to build norms from.</source>
        <translation>Die Stichprobe %1 enthält keinen Rohwert, aus dem sich Normen erstellen ließen.</translation>
    </message>
    <message>
        <source>The norm files could not be put in place: %1.</source>
        <translation>Die Normdateien ließen sich nicht ablegen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Group %1 has only %2 people; norms want at least %3.</source>
        <comment>Group %1 has only %2 person; norms want at least %3.</comment>
        <translation>
            <numerusform>Gruppe %1 umfasst nur %2 Person; Normen brauchen mindestens %3.</numerusform>
            <numerusform>Gruppe %1 umfasst nur %2 Personen; Normen brauchen mindestens %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>morvane::CasePicture</name>
    <message>
        <source>IQ</source>
        <translation>IQ</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <source>Other tests</source>
        <translation>Weitere Tests</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Kompositwerte</translation>
    </message>
    <message>
        <source>the person’s mean</source>
        <translation>Mittelwert der Person</translation>
    </message>
    <message>
        <source>The tests on a common scale: %1.</source>
        <translation>Die Tests auf einer gemeinsamen Skala: %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Case profile</source>
        <translation>Fallprofil</translation>
    </message>
</context>
<context>
    <name>morvane::CaseReport</name>
    <message>
        <source>Strengths and weaknesses need at least two scores with a reliability in the person’s mean.</source>
        <translation>Für Stärken und Schwächen braucht es mindestens zwei Werte mit Reliabilität im Mittelwert der Person.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 % for the whole profile:</source>
        <translation>Gegenüber dem Mittelwert aus %1 Werten (z = %2), signifikant auf dem %3-%-Niveau für das ganze Profil:</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 %:</source>
        <translation>Gegenüber dem Mittelwert aus %1 Werten (z = %2), signifikant auf dem %3-%-Niveau:</translation>
    </message>
    <message>
        <source>%1 strengths: %2; weaknesses: %3.</source>
        <translation>%1 Stärken: %2; Schwächen: %3.</translation>
    </message>
    <message>
        <source>%1: %2 (percentile rank %3, %4), %5 % interval %6, reliability %7.</source>
        <translation>%1: %2 (Prozentrang %3, %4), %5-%-Konfidenzintervall %6, Reliabilität %7.</translation>
    </message>
    <message>
        <source>Ranges: %1 (%2). Intervals from each test’s reliability. Strengths and weaknesses: the ipsative method of Davis (1959) as Silverstein (1982) gives it. Composites: Tellegen &amp; Briggs (1967), reliability by Mosier (1943). How common low scores are: Crawford, Garthwaite &amp; Gault (2007).</source>
        <translation>Bereiche: %1 (%2). Konfidenzintervalle aus der Reliabilität jedes Tests. Stärken und Schwächen: ipsative Methode nach Davis (1959) in der Form von Silverstein (1982). Kompositwerte: Tellegen &amp; Briggs (1967), Reliabilität nach Mosier (1943). Häufigkeit niedriger Werte: Crawford, Garthwaite &amp; Gault (2007).</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Klassifikation</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>%1-%-KI</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Stärke oder Schwäche</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Kompositwert</translation>
    </message>
    <message>
        <source>Name or code:</source>
        <translation>Name oder Code:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Date of testing:</source>
        <translation>Untersuchungsdatum:</translation>
    </message>
    <message>
        <source>Age at testing (years;months):</source>
        <translation>Alter bei der Untersuchung (Jahre;Monate):</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Testleiter:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Der Bericht konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTable</name>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Type into a cell to change it; the scale is chosen from a list. The results follow each change.</source>
        <translation>In eine Zelle tippen, um sie zu ändern; die Skala wird aus einer Liste gewählt. Die Ergebnisse folgen jeder Änderung.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Norm mean</source>
        <translation>Mittelwert der Norm</translation>
    </message>
    <message>
        <source>Norm SD</source>
        <translation>SD der Norm</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>In mean</source>
        <translation>Im Mittelwert</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Klassifikation</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>%1-%-KI</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Stärke oder Schwäche</translation>
    </message>
    <message>
        <source>In the mean</source>
        <translation>Im Mittelwert</translation>
    </message>
    <message>
        <source>Not in the mean</source>
        <translation>Nicht im Mittelwert</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Kompositwert</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTexts</name>
    <message>
        <source>Wechsler IQ</source>
        <translation>Wechsler-IQ</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Prozentrang</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <translation>Wertpunkte</translation>
    </message>
    <message>
        <source>Raw score</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Eigene Skala</translation>
    </message>
    <message>
        <source>Type the score.</source>
        <translation>Den Wert eingeben.</translation>
    </message>
    <message>
        <source>The score is not a number.</source>
        <translation>Der Wert ist keine Zahl.</translation>
    </message>
    <message>
        <source>The score is outside its scale’s range.</source>
        <translation>Der Wert liegt außerhalb des Bereichs seiner Skala.</translation>
    </message>
    <message>
        <source>A raw score or own scale needs its norm mean and SD.</source>
        <translation>Ein Rohwert oder eine eigene Skala braucht Mittelwert und SD der Norm.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>Die SD muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1.</source>
        <translation>Die Reliabilität muss eine Zahl zwischen 0 und 1 sein.</translation>
    </message>
    <message>
        <source>A test of the composite has no result.</source>
        <translation>Ein Test des Kompositwerts hat kein Ergebnis.</translation>
    </message>
    <message>
        <source>A composite needs the tests’ average intercorrelation.</source>
        <translation>Ein Kompositwert braucht die mittlere Interkorrelation der Tests.</translation>
    </message>
    <message>
        <source>These correlations give the composite no variance.</source>
        <translation>Mit diesen Korrelationen hat der Kompositwert keine Varianz.</translation>
    </message>
    <message>
        <source>at or below z = %1</source>
        <translation>bei oder unter z = %1</translation>
    </message>
    <message>
        <source>at or below percentile rank %1</source>
        <translation>bei oder unter Prozentrang %1</translation>
    </message>
    <message>
        <source>None of %1 scores is %2.</source>
        <translation>Keiner von %1 Werten liegt %2.</translation>
    </message>
    <message>
        <source>%1 of %2 scores %3</source>
        <translation>%1 von %2 Werten %3</translation>
    </message>
    <message>
        <source>%1; how common that is needs the tests’ intercorrelations (an average r of 0 or more).</source>
        <translation>%1; wie häufig das ist, lässt sich erst mit den Interkorrelationen der Tests sagen (mittleres r von 0 oder mehr).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many (Monte Carlo, %3 draws).</source>
        <translation>%1; %2 % der Gesunden zeigen mindestens so viele (Monte Carlo, %3 Ziehungen).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many.</source>
        <translation>%1; %2 % der Gesunden zeigen mindestens so viele.</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2. The file on the disk is as it was.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2. Die Datei auf dem Datenträger ist unverändert.</translation>
    </message>
    <message>
        <source>“%1” is damaged and was not opened (%2).</source>
        <translation>„%1“ ist beschädigt und wurde nicht geöffnet (%2).</translation>
    </message>
    <message>
        <source>“%1” is not a Morvane case.</source>
        <translation>„%1“ ist kein Morvane-Fall.</translation>
    </message>
    <message>
        <source>“%1” was saved by a newer Morvane (case format %2); this one reads format %3. Nothing was opened.</source>
        <translation>„%1“ wurde mit einem neueren Morvane gespeichert (Fallformat %2); dieses liest Format %3. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has no “%3”.</source>
        <translation>„%1“ wurde nicht geöffnet: %2 hat kein „%3“.</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has a wrong “%3”.</source>
        <translation>„%1“ wurde nicht geöffnet: %2 hat ein ungültiges „%3“.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Weakness</source>
        <translation>Schwäche</translation>
    </message>
</context>
<context>
    <name>morvane::CaseWindow</name>
    <message>
        <source>Save the changes to the case “%1”?</source>
        <translation>Änderungen am Fall „%1“ speichern?</translation>
    </message>
    <message>
        <source>Without saving, the changes are lost.</source>
        <translation>Ohne Speichern gehen die Änderungen verloren.</translation>
    </message>
    <message>
        <source>Morvane cases (*.morvane)</source>
        <translation>Morvane-Fälle (*.morvane)</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Fall öffnen</translation>
    </message>
    <message>
        <source>Save Case</source>
        <translation>Fall speichern</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>&amp;Tests</translation>
    </message>
    <message>
        <source>Strengths and weaknesses</source>
        <translation>Stärken und Schwächen</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Kompositwerte</translation>
    </message>
    <message>
        <source>How common the low scores are</source>
        <translation>Häufigkeit der niedrigen Werte</translation>
    </message>
    <message>
        <source>Name or code</source>
        <translation>Name oder Code</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Untersuchungsdatum</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <extracomment>How a date is typed; keep the digits&apos; order, which is the one the file stores.</extracomment>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>As year, month and day: 2016-09-21</source>
        <translation>Als Jahr, Monat und Tag: 2016-09-21</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Alter bei der Untersuchung</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Testleiter</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Name or code:</source>
        <translation>&amp;Name oder Code:</translation>
    </message>
    <message>
        <source>Date of &amp;birth:</source>
        <translation>&amp;Geburtsdatum:</translation>
    </message>
    <message>
        <source>Date of testin&amp;g:</source>
        <translation>&amp;Untersuchungsdatum:</translation>
    </message>
    <message>
        <source>Age at testing:</source>
        <translation>Alter bei der Untersuchung:</translation>
    </message>
    <message>
        <source>E&amp;xaminer:</source>
        <translation>Testl&amp;eiter:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
    <message>
        <source>Range system</source>
        <translation>Klassifikation</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Konfidenzniveau</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Picture axis</source>
        <translation>Achse der Grafik</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>IQ</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Prozentrang</translation>
    </message>
    <message>
        <source>Average correlation between the tests</source>
        <translation>Mittlere Korrelation zwischen den Tests</translation>
    </message>
    <message>
        <source>For composites and for how common low scores are, e.g. 0.45</source>
        <translation>Für Kompositwerte und die Häufigkeit niedriger Werte, z. B. 0.45</translation>
    </message>
    <message>
        <source>Cut-off for low scores, as</source>
        <translation>Grenze für niedrige Werte, als</translation>
    </message>
    <message>
        <source>Cut-off for low scores</source>
        <translation>Grenze für niedrige Werte</translation>
    </message>
    <message>
        <source>Range s&amp;ystem:</source>
        <translation>&amp;Klassifikation:</translation>
    </message>
    <message>
        <source>Confidence &amp;level:</source>
        <translation>Konfidenzni&amp;veau:</translation>
    </message>
    <message>
        <source>Picture &amp;axis:</source>
        <translation>&amp;Achse der Grafik:</translation>
    </message>
    <message>
        <source>Average &amp;r:</source>
        <translation>Mittleres &amp;r:</translation>
    </message>
    <message>
        <source>Low-score c&amp;ut-off:</source>
        <translation>Grenze für niedrige &amp;Werte:</translation>
    </message>
    <message>
        <source>A&amp;dd Test</source>
        <translation>Test &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Ma&amp;ke Composite</source>
        <translation>Kompositwert bi&amp;lden</translation>
    </message>
    <message>
        <source>%1 (years;months)</source>
        <translation>%1 (Jahre;Monate)</translation>
    </message>
    <message>
        <source>Type the dates as year, month and day: 2016-09-21.</source>
        <translation>Die Daten als Jahr, Monat und Tag eingeben: 2016-09-21.</translation>
    </message>
    <message>
        <source>The testing date comes before the date of birth.</source>
        <translation>Das Untersuchungsdatum liegt vor dem Geburtsdatum.</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>Neuer Fall</translation>
    </message>
    <message>
        <source>%1[*] – Case</source>
        <translation>%1[*] – Fall</translation>
    </message>
    <message>
        <source>Select two or more tests in the table to make a composite of them.</source>
        <translation>Zwei oder mehr Tests in der Tabelle auswählen, um daraus einen Kompositwert zu bilden.</translation>
    </message>
    <message>
        <source>Composite of %1</source>
        <translation>Kompositwert aus %1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Fall</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 Bericht.pdf</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>%1 profile.png</source>
        <translation>%1 Profil.png</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save P&amp;icture…</source>
        <translation>Grafik &amp;speichern…</translation>
    </message>
    <message>
        <source>Export Report…</source>
        <translation>Bericht exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Recent Cases</source>
        <translation>Zuletzt geöffnete Fälle</translation>
    </message>
    <message>
        <source>No cases yet</source>
        <translation>Noch keine Fälle</translation>
    </message>
</context>
<context>
    <name>morvane::CommandLine</name>
    <message>
        <source>Converts a test score into z, T, Wechsler IQ, NCE, CEEB, AGCT and percentile scores.
Type a raw score with the mean and standard deviation of its distribution, or any one
standard score, and press Calculate. Without options it opens the converter window.</source>
        <extracomment>The description under the usage line of &quot;morvane --help&quot;; lines up to 80 characters.</extracomment>
        <translation>Rechnet einen Testwert in z-Wert, T-Wert, Wechsler-IQ, NCE, CEEB, AGCT und
Prozentrang um. Geben Sie einen Rohwert mit Mittelwert und Standardabweichung
seiner Verteilung oder einen einzelnen Normwert ein und klicken Sie auf
„Berechnen“. Ohne Optionen öffnet das Programm das Umrechnungsfenster.</translation>
    </message>
    <message>
        <source>Morvane needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Morvane braucht eine grafische Arbeitsumgebung, aber es wurde keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>morvane::CompareForm</name>
    <message>
        <source>Jacobson &amp; Truax (1991)</source>
        <translation>Jacobson &amp; Truax (1991)</translation>
    </message>
    <message>
        <source>Iverson (2001)</source>
        <translation>Iverson (2001)</translation>
    </message>
    <message>
        <source>Practice-adjusted, Chelune et al. (1993)</source>
        <translation>Übungskorrigiert, Chelune et al. (1993)</translation>
    </message>
    <message>
        <source>Regression-based, McSweeny et al. (1993)</source>
        <translation>Regressionsbasiert, McSweeny et al. (1993)</translation>
    </message>
    <message>
        <source>&amp;Two scores</source>
        <translation>&amp;Zwei Werte</translation>
    </message>
    <message>
        <source>Chan&amp;ge over time</source>
        <translation>&amp;Veränderung über die Zeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>Name of score %1</source>
        <translation>Name von Wert %1</translation>
    </message>
    <message>
        <source>e.g. Verbal Comprehension</source>
        <extracomment>A hint inside the empty name field of a score.</extracomment>
        <translation>z.&#x202f;B. Sprachverständnis</translation>
    </message>
    <message>
        <source>Scale of score %1</source>
        <translation>Skala von Wert %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Reliability of score %1</source>
        <translation>Reliabilität von Wert %1</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>z.&#x202f;B. %1</translation>
    </message>
    <message>
        <source>Score &amp;A:</source>
        <translation>Wert &amp;A:</translation>
    </message>
    <message>
        <source>Score &amp;B:</source>
        <translation>We&amp;rt B:</translation>
    </message>
    <message>
        <source>Correlation of the two tests in the norm sample</source>
        <translation>Korrelation der beiden Tests in der Normstichprobe</translation>
    </message>
    <message>
        <source>Optional: gives the base rate of the difference</source>
        <translation>Optional: ergibt die Basisrate der Differenz</translation>
    </message>
    <message>
        <source>Co&amp;rrelation of the two tests:</source>
        <extracomment>A hint inside an empty field that may stay empty; %1 is &quot;0.65&quot; as the desktop writes decimals.</extracomment>
        <translation>Korrelation der beiden &amp;Tests:</translation>
    </message>
    <message>
        <source>optional, e.g. %1</source>
        <translation>optional, z.&#x202f;B. %1</translation>
    </message>
    <message>
        <source>Size of the norm sample</source>
        <translation>Umfang der Normstichprobe</translation>
    </message>
    <message>
        <source>Optional: the base rate from Student&apos;s t for a small sample</source>
        <translation>Optional: die Basisrate aus Students t für eine kleine Stichprobe</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>&amp;Use the last conversion as score A</source>
        <translation>&amp;Letzte Umrechnung als Wert A übernehmen</translation>
    </message>
    <message>
        <source>Scale of both testings</source>
        <translation>Skala beider Testungen</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Score at the first testing</source>
        <translation>Wert bei der ersten Testung</translation>
    </message>
    <message>
        <source>F&amp;irst testing:</source>
        <translation>&amp;Erste Testung:</translation>
    </message>
    <message>
        <source>Score at the second testing</source>
        <translation>Wert bei der zweiten Testung</translation>
    </message>
    <message>
        <source>&amp;Second testing:</source>
        <translation>Z&amp;weite Testung:</translation>
    </message>
    <message>
        <source>Test-retest correlation</source>
        <translation>Retest-Korrelation</translation>
    </message>
    <message>
        <source>Retest &amp;correlation:</source>
        <translation>Retest-&amp;Korrelation:</translation>
    </message>
    <message>
        <source>the scale&apos;s</source>
        <extracomment>A hint inside the empty SD field: the scale&apos;s own SD is taken.</extracomment>
        <translation>die der Skala</translation>
    </message>
    <message>
        <source>Standard deviation at the first testing</source>
        <translation>Standardabweichung bei der ersten Testung</translation>
    </message>
    <message>
        <source>SD at the first testing:</source>
        <translation>SD bei der ersten Testung:</translation>
    </message>
    <message>
        <source>Standard deviation at the second testing</source>
        <translation>Standardabweichung bei der zweiten Testung</translation>
    </message>
    <message>
        <source>as the first</source>
        <extracomment>A hint inside the empty SD field of the second testing: the first testing&apos;s SD is taken.</extracomment>
        <translation>wie bei der ersten</translation>
    </message>
    <message>
        <source>SD at the second testing:</source>
        <translation>SD bei der zweiten Testung:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Methode:</translation>
    </message>
    <message>
        <source>Mean practice gain</source>
        <translation>Mittlerer Übungsgewinn</translation>
    </message>
    <message>
        <source>Mean at the first testing</source>
        <translation>Mittelwert bei der ersten Testung</translation>
    </message>
    <message>
        <source>Mean at the first testing:</source>
        <translation>Mittelwert bei der ersten Testung:</translation>
    </message>
    <message>
        <source>Mean at the second testing</source>
        <translation>Mittelwert bei der zweiten Testung</translation>
    </message>
    <message>
        <source>Mean at the second testing:</source>
        <translation>Mittelwert bei der zweiten Testung:</translation>
    </message>
    <message>
        <source>&amp;Higher scores are better</source>
        <translation>&amp;Höhere Werte sind besser</translation>
    </message>
    <message>
        <source>Common metric</source>
        <translation>Gemeinsame Metrik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>O&amp;ne-tailed</source>
        <translation>Ein&amp;seitig</translation>
    </message>
    <message>
        <source>C&amp;ommon metric:</source>
        <translation>Gemeinsame Metr&amp;ik:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Nivea&amp;u:</translation>
    </message>
    <message>
        <source>Type a number here, such as %1.</source>
        <translation>Geben Sie hier eine Zahl ein, etwa %1.</translation>
    </message>
    <message>
        <source>Type a number here.</source>
        <translation>Geben Sie hier eine Zahl ein.</translation>
    </message>
    <message>
        <source>Type both scores and their reliabilities to compare them.</source>
        <translation>Geben Sie beide Werte und ihre Reliabilitäten ein, um sie zu vergleichen.</translation>
    </message>
    <message>
        <source>Type the scores of both testings and the retest correlation to measure the change.</source>
        <translation>Geben Sie die Werte beider Testungen und die Retest-Korrelation ein, um die Veränderung zu messen.</translation>
    </message>
    <message>
        <source>Norm sample size:</source>
        <extracomment>A hint inside an empty field that may stay empty.</extracomment>
        <translation>Umfang der Normstichprobe:</translation>
    </message>
    <message>
        <source>Practice gain:</source>
        <translation>Übungsgewinn:</translation>
    </message>
</context>
<context>
    <name>morvane::ComparePicture</name>
    <message>
        <source>critical difference ±%1</source>
        <translation>kritische Differenz ±%1</translation>
    </message>
    <message>
        <source>critical change ±%1</source>
        <translation>kritische Veränderung ±%1</translation>
    </message>
</context>
<context>
    <name>morvane::CompareReport</name>
    <message>
        <source>%1 % level, one-tailed</source>
        <translation>%1-%-Niveau, einseitig</translation>
    </message>
    <message>
        <source>%1 % level</source>
        <translation>%1-%-Niveau</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Difference between two scores, on the %1 metric</source>
        <translation>Differenz zweier Werte, in der Metrik %1</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8).</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 signifikant (kritische Differenz %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8).</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 nicht signifikant (kritische Differenz %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 signifikant (kritische Differenz %7, %8) und kommt bei %9&#xa0;% der Bevölkerung vor.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 nicht signifikant (kritische Differenz %7, %8) und kommt bei %9&#xa0;% der Bevölkerung vor.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 signifikant (kritische Differenz %7, %8); %9&#xa0;% der Bevölkerung zeigen eine mindestens so große Differenz in dieser Richtung.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>Die Differenz von %1 Punkten zwischen %2 (%3) und %4 (%5) ist auf dem %6 nicht signifikant (kritische Differenz %7, %8); %9&#xa0;% der Bevölkerung zeigen eine mindestens so große Differenz in dieser Richtung.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Standard error of the difference</source>
        <translation>Standardfehler der Differenz</translation>
    </message>
    <message>
        <source>Critical difference (%1)</source>
        <translation>Kritische Differenz (%1)</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Reliable</source>
        <translation>Signifikant</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Base rate, %1</source>
        <translation>Basisrate, %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Change between two testings, on the %1 metric</source>
        <translation>Veränderung zwischen zwei Testungen, in der Metrik %1</translation>
    </message>
    <message>
        <source>%1 points from the expected %2</source>
        <translation>%1 Punkte gegenüber den erwarteten %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable improvement at the %4 by %5 (critical change %6, %7).</source>
        <translation>Die Veränderung von %1 auf %2 (%3) ist auf dem %4 nach %5 eine reliable Verbesserung (kritische Veränderung %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable decline at the %4 by %5 (critical change %6, %7).</source>
        <translation>Die Veränderung von %1 auf %2 (%3) ist auf dem %4 nach %5 eine reliable Verschlechterung (kritische Veränderung %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is not reliable at the %4 by %5 (critical change %6, %7).</source>
        <translation>Die Veränderung von %1 auf %2 (%3) ist auf dem %4 nach %5 nicht reliabel (kritische Veränderung %6, %7).</translation>
    </message>
    <message>
        <source>Expected at the second testing</source>
        <translation>Erwartet bei der zweiten Testung</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Veränderung</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Critical change (%1)</source>
        <translation>Kritische Veränderung (%1)</translation>
    </message>
    <message>
        <source>t (%1 df)</source>
        <translation>t (%1 df)</translation>
    </message>
    <message>
        <source>reliable improvement</source>
        <translation>reliable Verbesserung</translation>
    </message>
    <message>
        <source>reliable decline</source>
        <translation>reliable Verschlechterung</translation>
    </message>
    <message>
        <source>no reliable change</source>
        <translation>keine reliable Veränderung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>p &lt; %1</source>
        <translation>p &lt; %1</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
</context>
<context>
    <name>morvane::CompareView</name>
    <message>
        <source>Both scores on one axis</source>
        <translation>Beide Werte auf einer Achse</translation>
    </message>
</context>
<context>
    <name>morvane::CompareWindow</name>
    <message>
        <source>Compare Scores</source>
        <translation>Werte vergleichen</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Satz für den Bericht</translation>
    </message>
    <message>
        <source>There is no conversion yet: convert a score in the Morvane window first.</source>
        <translation>Es gibt noch keine Umrechnung: Rechnen Sie zuerst einen Wert im Morvane-Fenster um.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>There is nothing to save yet.</source>
        <translation>Es gibt noch nichts zu speichern.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Bilder lassen sich als PNG, SVG oder PDF speichern; der Dateiname muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Score comparison.png</source>
        <translation>Wertevergleich.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>morvane::Comparison</name>
    <message>
        <source>Jacobson &amp; Truax (1991)</source>
        <translation>Jacobson &amp; Truax (1991)</translation>
    </message>
    <message>
        <source>Iverson (2001)</source>
        <translation>Iverson (2001)</translation>
    </message>
    <message>
        <source>Chelune et al. (1993)</source>
        <translation>Chelune et al. (1993)</translation>
    </message>
    <message>
        <source>Crawford &amp; Garthwaite (2007)</source>
        <translation>Crawford &amp; Garthwaite (2007)</translation>
    </message>
    <message>
        <source>McSweeny et al. (1993)</source>
        <translation>McSweeny et al. (1993)</translation>
    </message>
    <message>
        <source>Payne &amp; Jones (1957)</source>
        <translation>Payne &amp; Jones (1957)</translation>
    </message>
    <message>
        <source>Crawford, Howell &amp; Garthwaite (1998)</source>
        <translation>Crawford, Howell &amp; Garthwaite (1998)</translation>
    </message>
    <message>
        <source>The reliability of score A must be greater than 0 and less than 1.</source>
        <translation>Die Reliabilität von Wert A muss größer als 0 und kleiner als 1 sein.</translation>
    </message>
    <message>
        <source>The reliability of score B must be greater than 0 and less than 1.</source>
        <translation>Die Reliabilität von Wert B muss größer als 0 und kleiner als 1 sein.</translation>
    </message>
    <message>
        <source>The test-retest correlation must be greater than 0 and less than 1.</source>
        <translation>Die Retest-Korrelation muss größer als 0 und kleiner als 1 sein.</translation>
    </message>
    <message>
        <source>The correlation of the two tests must be greater than -1 and less than 1.</source>
        <translation>Die Korrelation der beiden Tests muss größer als -1 und kleiner als 1 sein.</translation>
    </message>
    <message>
        <source>The correlation of the two tests cannot exceed the geometric mean of their reliabilities, %1.</source>
        <extracomment>%1 is the square root of the product of both reliabilities, as in &quot;0.933&quot;.</extracomment>
        <translation>Die Korrelation der beiden Tests kann das geometrische Mittel ihrer Reliabilitäten, %1, nicht übersteigen.</translation>
    </message>
    <message>
        <source>The size of the norm sample is used only with the correlation of the two tests.</source>
        <translation>Der Umfang der Normstichprobe wird nur mit der Korrelation der beiden Tests verwendet.</translation>
    </message>
    <message>
        <source>The standard deviation at the first testing must be greater than 0.</source>
        <translation>Die Standardabweichung bei der ersten Testung muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The standard deviation at the second testing must be greater than 0.</source>
        <translation>Die Standardabweichung bei der zweiten Testung muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The norm sample must hold at least %1 people.</source>
        <extracomment>%1 is the smallest number of people: 2 or 3.</extracomment>
        <translation>Die Normstichprobe muss mindestens %1 Personen umfassen.</translation>
    </message>
    <message>
        <source>The practice-adjusted method needs the mean practice gain, or the means at both testings.</source>
        <translation>Die übungskorrigierte Methode braucht den mittleren Übungsgewinn oder die Mittelwerte beider Testungen.</translation>
    </message>
    <message>
        <source>The regression-based method needs the means at both testings.</source>
        <translation>Die regressionsbasierte Methode braucht die Mittelwerte beider Testungen.</translation>
    </message>
    <message>
        <source>The common metric must be a scale with a mean and a standard deviation: z, T, Wechsler IQ, NCE, CEEB or AGCT.</source>
        <translation>Die gemeinsame Metrik muss eine Skala mit Mittelwert und Standardabweichung sein: z, T, Wechsler-IQ, NCE, CEEB oder AGCT.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Which score a message is about, before the message itself: &quot;Score B: T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score A</source>
        <translation>Wert A</translation>
    </message>
    <message>
        <source>Score B</source>
        <translation>Wert B</translation>
    </message>
    <message>
        <source>First testing</source>
        <translation>Erste Testung</translation>
    </message>
    <message>
        <source>Second testing</source>
        <translation>Zweite Testung</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionOptionsPanel</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Score c&amp;olumn:</source>
        <translation>&amp;Wertespalte:</translation>
    </message>
    <message>
        <source>Choose the scale</source>
        <translation>Skala wählen</translation>
    </message>
    <message>
        <source>Raw scores</source>
        <translation>Rohwerte</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>S&amp;kala:</translation>
    </message>
    <message>
        <source>Decimal comm&amp;a, as in 1,5</source>
        <translation>&amp;Dezimalkomma, wie in 1,5</translation>
    </message>
    <message>
        <source>Read the scores and write the results with a decimal comma.</source>
        <translation>Die Werte mit Dezimalkomma lesen und die Ergebnisse so schreiben.</translation>
    </message>
    <message>
        <source>Same mean and SD for &amp;every row</source>
        <translation>Gleicher Mittelwert und gleiche SD für &amp;jede Zeile</translation>
    </message>
    <message>
        <source>Mean and SD from co&amp;lumns of each row</source>
        <translation>Mittelwert und SD aus Spalten der &amp;Zeile</translation>
    </message>
    <message>
        <source>Mean for every row</source>
        <translation>Mittelwert für jede Zeile</translation>
    </message>
    <message>
        <source>SD for every row</source>
        <translation>SD für jede Zeile</translation>
    </message>
    <message>
        <source>Column of the mean</source>
        <translation>Spalte des Mittelwerts</translation>
    </message>
    <message>
        <source>Column of the SD</source>
        <translation>Spalte der SD</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Mittelwert:</translation>
    </message>
    <message>
        <source>S&amp;D:</source>
        <translation>&amp;SD:</translation>
    </message>
    <message>
        <source>Mea&amp;n column:</source>
        <translation>Spalte des Mi&amp;ttelwerts:</translation>
    </message>
    <message>
        <source>SD col&amp;umn:</source>
        <translation>Sp&amp;alte der SD:</translation>
    </message>
    <message>
        <source>Scales to &amp;write</source>
        <translation>Zu schreibende Ska&amp;len</translation>
    </message>
    <message>
        <source>Class&amp;ic approximations</source>
        <translation>Klassische &amp;Näherungen</translation>
    </message>
    <message>
        <source>E&amp;xact normal curve</source>
        <translation>E&amp;xakte Normalverteilung</translation>
    </message>
    <message>
        <source>The Morvane window uses the classic approximations.</source>
        <translation>Das Morvane-Fenster verwendet die klassischen Näherungen.</translation>
    </message>
    <message>
        <source>The file has no column to convert.</source>
        <translation>Die Datei hat keine Spalte zum Umrechnen.</translation>
    </message>
    <message>
        <source>Choose the scale the scores are on.</source>
        <translation>Wählen Sie die Skala, auf der die Werte liegen.</translation>
    </message>
    <message>
        <source>Type the mean of the raw scores as a number.</source>
        <translation>Geben Sie den Mittelwert der Rohwerte als Zahl ein.</translation>
    </message>
    <message>
        <source>Type the SD of the raw scores as a number.</source>
        <translation>Geben Sie die SD der Rohwerte als Zahl ein.</translation>
    </message>
    <message>
        <source>The SD of the raw scores must be greater than 0.</source>
        <translation>Die SD der Rohwerte muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Choose at least one scale to write.</source>
        <translation>Wählen Sie mindestens eine Skala zum Schreiben.</translation>
    </message>
    <message>
        <source>Choose the column that holds the scores.</source>
        <translation>Wählen Sie die Spalte mit den Werten.</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionReport</name>
    <message>
        <source>%1 has a header and no rows; %2 holds the header alone.</source>
        <translation>%1 hat eine Kopfzeile und keine Zeilen; %2 enthält nur die Kopfzeile.</translation>
    </message>
    <message>
        <source>Every row is converted, in %1.</source>
        <translation>Alle Zeilen wurden umgerechnet und in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Some rows could not be converted; the message column of %1 says why for each.</source>
        <translation>Einige Zeilen ließen sich nicht umrechnen; die Spalte „message“ in %1 nennt jeweils den Grund.</translation>
    </message>
    <message>
        <source>The conversion was cancelled; no file was written.</source>
        <translation>Die Umrechnung wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 is empty: there is no header and nothing to convert.</source>
        <translation>%1 ist leer: Es gibt keine Kopfzeile und nichts umzurechnen.</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2. No file was written.</source>
        <translation>%1 lässt sich nicht umrechnen: %2. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. No file was written.</source>
        <translation>%1 lässt sich nicht lesen: %2. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Rows converted: %1</source>
        <translation>Umgerechnete Zeilen: %1</translation>
    </message>
    <message>
        <source>Rows without a score, left empty: %1</source>
        <translation>Zeilen ohne Wert, leer gelassen: %1</translation>
    </message>
    <message>
        <source>Rows not converted: %1</source>
        <translation>Nicht umgerechnete Zeilen: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Rows not converted and not listed here: %1</source>
        <translation>Nicht umgerechnete Zeilen, hier nicht aufgeführt: %1</translation>
    </message>
    <message>
        <source>Rows not converted</source>
        <translation>Nicht umgerechnete Zeilen</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Fall %1: %2</translation>
    </message>
    <message>
        <source>Observation %1: %2</source>
        <translation>Beobachtung %1: %2</translation>
    </message>
</context>
<context>
    <name>morvane::ConvertFileDialog</name>
    <message>
        <source>Fields are separated by commas.</source>
        <translation>Die Felder sind durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Fields are separated by semicolons.</source>
        <translation>Die Felder sind durch Semikolons getrennt.</translation>
    </message>
    <message>
        <source>Fields are separated by tabs.</source>
        <translation>Die Felder sind durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Fields are separated by “%1”.</source>
        <translation>Die Felder sind durch „%1“ getrennt.</translation>
    </message>
    <message>
        <source>The file has a header and no rows.</source>
        <translation>Die Datei hat eine Kopfzeile und keine Zeilen.</translation>
    </message>
    <message>
        <source>Every row of the file is shown.</source>
        <translation>Alle Zeilen der Datei werden gezeigt.</translation>
    </message>
    <message>
        <source>This file is empty: there is no header and nothing to convert.</source>
        <translation>Diese Datei ist leer: Es gibt keine Kopfzeile und nichts umzurechnen.</translation>
    </message>
    <message>
        <source>This file cannot be converted: %1.</source>
        <translation>Diese Datei lässt sich nicht umrechnen: %1.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>Diese Datei lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>%1-converted.%2</source>
        <comment>the name of a converted file</comment>
        <translation>%1-umgerechnet.%2</translation>
    </message>
    <message>
        <source>Convert File</source>
        <translation>Datei umrechnen</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Keine Datei gewählt</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>File to convert</source>
        <translation>Umzurechnende Datei</translation>
    </message>
    <message>
        <source>Choose &amp;File…</source>
        <translation>Datei a&amp;uswählen…</translation>
    </message>
    <message>
        <source>First rows of the file</source>
        <translation>Erste Zeilen der Datei</translation>
    </message>
    <message>
        <source>&amp;Preview, by line of the file:</source>
        <translation>&amp;Vorschau, nach Zeilen der Datei:</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Umrechnung</translation>
    </message>
    <message>
        <source>Open Folde&amp;r</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Convert…</source>
        <translation>Um&amp;rechnen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This file cannot be opened: %1.</source>
        <translation>Diese Datei lässt sich nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>The converted file cannot replace the file it is converted from. Choose another name.</source>
        <translation>Die umgerechnete Datei kann nicht die Datei ersetzen, aus der sie umgerechnet wird. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Rows done: %1</source>
        <translation>Bearbeitete Zeilen: %1</translation>
    </message>
    <message>
        <source>Sheet to convert</source>
        <translation>Umzurechnendes Tabellenblatt</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>Blatt der Ma&amp;ppe:</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln rows are shown.</source>
        <comment>The first row is shown.</comment>
        <translation>
            <numerusform>Die erste Zeile wird gezeigt.</numerusform>
            <numerusform>Die ersten %Ln Zeilen werden gezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Die Datei wird gelesen…</translation>
    </message>
</context>
<context>
    <name>morvane::ConverterWindow</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>A standard-score converter by the Morvane authors</source>
        <translation>Ein Umrechner für Normwerte von den Morvane-Autoren</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <extracomment>Shown when a result lay beyond its scale&apos;s range and is written at the limit, with a star. The box is 100 pixels wide and has room for two lines.</extracomment>
        <translation>* auf Skalengrenze begrenzt</translation>
    </message>
</context>
<context>
    <name>morvane::DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>morvane::FieldTable</name>
    <message>
        <source>raw score</source>
        <extracomment>A caption under a score field of the converter form. Its box is 80 pixels wide (100 for the raw score&apos;s mean and sd). Use the field&apos;s usual short form where the full term is longer than the English caption: the type shrinks for every caption when one does not fit.</extracomment>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>raw score mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>raw score sd</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>z score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>T score</source>
        <translation>T-Wert</translation>
    </message>
    <message>
        <source>Wechsler IQ</source>
        <translation>Wechsler-IQ</translation>
    </message>
    <message>
        <source>NCE score</source>
        <translation>NCE-Wert</translation>
    </message>
    <message>
        <source>CEEB score</source>
        <translation>CEEB-Wert</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Prozentrang</translation>
    </message>
    <message>
        <source>AGCT score</source>
        <translation>AGCT-Wert</translation>
    </message>
</context>
<context>
    <name>morvane::FileProblems</name>
    <message>
        <source>line 1: no column %1: the header has %2 column</source>
        <extracomment>A column asked for by number that the header does not have: %1 the number asked for, %2 how many columns the header has (1).</extracomment>
        <translation>Zeile 1: keine Spalte %1: Die Kopfzeile hat %2 Spalte</translation>
    </message>
    <message>
        <source>line 1: no column %1: the header has %2 columns</source>
        <extracomment>The same with a header of any other number of columns.</extracomment>
        <translation>Zeile 1: keine Spalte %1: Die Kopfzeile hat %2 Spalten</translation>
    </message>
    <message>
        <source>line 1: no column &apos;%1&apos; in the header</source>
        <extracomment>A column asked for by name that the header does not have.</extracomment>
        <translation>Zeile 1: keine Spalte &apos;%1&apos; in der Kopfzeile</translation>
    </message>
    <message>
        <source>line 1: the column &apos;%1&apos; is not named after a scale, so the scale of its scores is not known</source>
        <translation>Zeile 1: Die Spalte &apos;%1&apos; ist nicht nach einer Skala benannt, daher ist die Skala ihrer Werte unbekannt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a problem with a file was found: %1 is the line number, %2 the problem.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a quoted field is written &quot;&quot;)</source>
        <translation>nach dem schließenden Anführungszeichen eines Felds folgt Text (ein Anführungszeichen in einem Feld in Anführungszeichen wird &quot;&quot; geschrieben)</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one (quote the whole field and write the quote as &quot;&quot;)</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt (setzen Sie das ganze Feld in Anführungszeichen und schreiben Sie das Anführungszeichen als &quot;&quot;)</translation>
    </message>
    <message>
        <source>the file ends inside the quoted field that starts on this line</source>
        <translation>die Datei endet in dem Feld in Anführungszeichen, das in dieser Zeile beginnt</translation>
    </message>
    <message>
        <source>not UTF-8 text (save the file as UTF-8)</source>
        <translation>kein UTF-8-Text (speichern Sie die Datei als UTF-8)</translation>
    </message>
    <message>
        <source>a NUL byte: this is a binary file, not CSV text</source>
        <translation>ein NUL-Byte: Dies ist eine Binärdatei, kein CSV-Text</translation>
    </message>
    <message>
        <source>a record longer than %1, the most read as one row</source>
        <extracomment>%1 is a size, &quot;1 MiB&quot;.</extracomment>
        <translation>ein Datensatz länger als %1, die größte Länge, die als eine Zeile gelesen wird</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be converted when it has no header at all.</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not %1 text</source>
        <extracomment>The file&apos;s bytes are not text in the encoding it is read in: %1 names it (&quot;UTF-16&quot;, &quot;Windows-1252&quot;).</extracomment>
        <translation>die Datei ist kein %1-Text</translation>
    </message>
    <message>
        <source>a character of the output cannot be written in %1</source>
        <extracomment>A character of the output that the file&apos;s encoding has no code for: %1 names the encoding.</extracomment>
        <translation>ein Zeichen der Ausgabe lässt sich nicht in %1 schreiben</translation>
    </message>
</context>
<context>
    <name>morvane::FileQuestions</name>
    <message>
        <source>Choose a File to Convert</source>
        <translation>Umzurechnende Datei wählen</translation>
    </message>
    <message>
        <source>Save the Converted File</source>
        <translation>Umgerechnete Datei speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>CSV-Dateien (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-Tabellendokumente (*.ods)</translation>
    </message>
    <message>
        <source>SPSS data files (*.sav *.zsav)</source>
        <translation>SPSS-Datendateien (*.sav *.zsav)</translation>
    </message>
    <message>
        <source>Stata data files (*.dta)</source>
        <translation>Stata-Datendateien (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Score files (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</source>
        <translation>Dateien mit Testwerten (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</translation>
    </message>
</context>
<context>
    <name>morvane::HelpText</name>
    <message>
        <source>Score</source>
        <extracomment>The heading of the description&apos;s table of scales.</extracomment>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Possible Range of Scores</source>
        <translation>Möglicher Wertebereich</translation>
    </message>
    <message>
        <source>This program can calculate a variety of standard scores if given an obtained score and its distribution&apos;s mean and standard deviation. Alternatively, a variety of standard scores can be calculated from any other score. For an introduction to standard scores, see the encyclopedia article &quot;Standard score&quot;.</source>
        <translation>Dieses Programm berechnet verschiedene Normwerte aus einem erzielten Wert und dem Mittelwert und der Standardabweichung seiner Verteilung. Ebenso lassen sich verschiedene Normwerte aus jedem anderen Wert berechnen. Eine Einführung in Normwerte bietet der Enzyklopädie-Artikel „Standardisierung (Statistik)“.</translation>
    </message>
    <message>
        <source>The normal-probability and inverse-probability algorithms are formulas 7.1.28 and 26.2.23 of Abramowitz and Stegun&apos;s Handbook of Mathematical Functions (1964).</source>
        <translation>Die Algorithmen für die Normalverteilung und ihre Umkehrung sind die Formeln 7.1.28 und 26.2.23 aus dem Handbook of Mathematical Functions von Abramowitz und Stegun (1964).</translation>
    </message>
    <message>
        <source>The standard scores and their means and standard deviations are:</source>
        <translation>Die Normwerte mit ihren Mittelwerten und Standardabweichungen:</translation>
    </message>
    <message>
        <source>Morvane, copyright © %1 %2. Morvane is free software: you may pass on copies of it, sell them and change it under the terms of the GNU General Public License, version 3 or any later version, as long as every copy carries this notice and that licence.</source>
        <extracomment>%1 is the year, %2 the authors (&quot;the Morvane authors&quot;). A faithful translation of the licence notice; the licence keeps its name, GNU General Public License.</extracomment>
        <translation>Morvane, Copyright © %1 %2. Morvane ist freie Software: Sie dürfen Kopien davon weitergeben, verkaufen und das Programm verändern, und zwar unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, sofern jede Kopie diesen Hinweis und diese Lizenz enthält.</translation>
    </message>
    <message>
        <source>To cite this program: %1 (%2). Morvane: a standard-score converter [Computer software]. The Morvane authors.</source>
        <extracomment>%1 is the authors (&quot;the Morvane authors&quot;), %2 the year.</extracomment>
        <translation>Zitiervorschlag: %1 (%2). Morvane: a standard-score converter [Morvane: ein Umrechner für Normwerte] [Computersoftware]. The Morvane authors.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. Standard scores are only as sound as the test, the norms and the scores they come from. The program is meant to be used with professional care and judgment by users qualified to interpret test scores, who check its results before they rely on them. The user alone is responsible for any decision, report or recommendation based in whole or in part on the results of this program. In no event shall %1 be liable for any claim, damages or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the program or its use.</source>
        <extracomment>A faithful translation of the warranty disclaimer; %1 is the authors (&quot;the Morvane authors&quot;).</extracomment>
        <translation>Dieses Programm wird so bereitgestellt, wie es ist, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art, einschließlich, aber nicht beschränkt auf die Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. Normwerte sind nur so verlässlich wie der Test, die Normen und die Werte, aus denen sie stammen. Das Programm ist dafür bestimmt, mit fachlicher Sorgfalt und fachlichem Urteil von Personen verwendet zu werden, die zur Interpretation von Testwerten qualifiziert sind und seine Ergebnisse prüfen, bevor sie sich darauf verlassen. Die Verantwortung für jede Entscheidung, jeden Bericht und jede Empfehlung, die ganz oder teilweise auf den Ergebnissen dieses Programms beruhen, trägt allein, wer das Programm verwendet. In keinem Fall haften %1 für Ansprüche, Schäden oder sonstige Haftung, sei es aus Vertrag, unerlaubter Handlung oder auf andere Weise, die aus dem Programm oder seiner Verwendung oder im Zusammenhang damit entstehen.</translation>
    </message>
</context>
<context>
    <name>morvane::Menu</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus and their items. &quot;&amp;&quot; marks the letter that opens an item with Alt (on a title) or by itself (in an open menu): within one menu, and among the menu titles, no two may share one.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Umrechner</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>Score &amp;Profile</source>
        <translation>&amp;Testwertprofil</translation>
    </message>
    <message>
        <source>&amp;About Morvane</source>
        <translation>Über &amp;Morvane</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>Über Morvane</translation>
    </message>
    <message>
        <source>&amp;Convert File…</source>
        <translation>Datei &amp;umrechnen…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scores</source>
        <translation>Werte &amp;vergleichen</translation>
    </message>
    <message>
        <source>&amp;New Case</source>
        <translation>&amp;Neuer Fall</translation>
    </message>
    <message>
        <source>&amp;Open Case…</source>
        <translation>Fall ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speic&amp;hern unter…</translation>
    </message>
    <message>
        <source>&amp;Export Report…</source>
        <translation>Bericht &amp;exportieren…</translation>
    </message>
    <message>
        <source>Open No&amp;rms…</source>
        <translation>N&amp;ormen öffnen…</translation>
    </message>
    <message>
        <source>&amp;Build Norms…</source>
        <translation>Normen ers&amp;tellen…</translation>
    </message>
</context>
<context>
    <name>morvane::Messages</name>
    <message>
        <source>Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to other standard scores.</source>
        <translation>Füllen Sie alle 3 Rohwertfelder aus, um Normwerte zu berechnen, oder geben Sie 1 Normwert ein, um ihn in die anderen Normwerte umzurechnen.</translation>
    </message>
    <message>
        <source>The raw score sd must be greater than 0.</source>
        <translation>Die Standardabweichung der Rohwerte muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Raw scores are too large to convert.</source>
        <translation>Die Rohwerte sind zu groß, um sie umzurechnen.</translation>
    </message>
    <message>
        <source>%1 scores must range from %2 to %3.</source>
        <extracomment>%1 is the scale&apos;s name, %2 and %3 the ends of its range: &quot;T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1: Der Wert muss zwischen %2 und %3 liegen.</translation>
    </message>
</context>
<context>
    <name>morvane::NormsPanel</name>
    <message>
        <source>Blom</source>
        <translation>Blom</translation>
    </message>
    <message>
        <source>Tukey</source>
        <translation>Tukey</translation>
    </message>
    <message>
        <source>rankit</source>
        <translation>Rankit</translation>
    </message>
    <message>
        <source>van der Waerden</source>
        <translation>van der Waerden</translation>
    </message>
    <message>
        <source>Norms: %1, group %2 (n = %3, %4 method); raw score %5.</source>
        <translation>Normen: %1, Gruppe %2 (n = %3, Methode %4); Rohwert %5.</translation>
    </message>
    <message>
        <source>The percentile rank is the norm table&apos;s; every other scale comes from its z.</source>
        <translation>Der Prozentrang stammt aus der Normtabelle; jede andere Skala aus ihrem z-Wert.</translation>
    </message>
    <message>
        <source>Norms from a sample</source>
        <translation>Normen aus einer Stichprobe</translation>
    </message>
    <message>
        <source>O&amp;pen Norms…</source>
        <translation>Normen &amp;laden…</translation>
    </message>
    <message>
        <source>Norm group</source>
        <translation>Normgruppe</translation>
    </message>
    <message>
        <source>The group of the sample whose norm table the raw score is read in</source>
        <translation>Die Gruppe der Stichprobe, in deren Normtabelle der Rohwert nachgeschlagen wird</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <extracomment>Shown in the group list until a group is chosen.</extracomment>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>Gr&amp;uppe:</translation>
    </message>
    <message>
        <source>Raw score through the norms</source>
        <translation>Rohwert über die Normen</translation>
    </message>
    <message>
        <source>A raw score read in the chosen group&apos;s norm table; the profile then shows its scores</source>
        <translation>Ein Rohwert, der in der Normtabelle der gewählten Gruppe nachgeschlagen wird; das Profil zeigt dann seine Werte</translation>
    </message>
    <message>
        <source>R&amp;aw score:</source>
        <translation>R&amp;ohwert:</translation>
    </message>
    <message>
        <source>No norms are open. Build them from a sample with File &gt; Build Norms…, or open a norms file.</source>
        <translation>Keine Normen geöffnet. Erstellen Sie sie mit Datei &gt; Normen erstellen… aus einer Stichprobe oder öffnen Sie eine Normendatei.</translation>
    </message>
    <message>
        <source>%1 is not a raw score: type a number, such as 23.</source>
        <translation>%1 ist kein Rohwert: Geben Sie eine Zahl ein, etwa 23.</translation>
    </message>
    <message>
        <source>Choose the group whose norms the raw score %1 is to be read in.</source>
        <translation>Wählen Sie die Gruppe, in deren Normen der Rohwert %1 nachgeschlagen werden soll.</translation>
    </message>
    <message>
        <source>The norms of group %1 have no raw score of %2: their table runs from %3 to %4. A score outside the sample&apos;s range is not estimated.</source>
        <translation>Die Normen der Gruppe %1 enthalten keinen Rohwert %2: Ihre Tabelle reicht von %3 bis %4. Ein Wert außerhalb der Spannweite der Stichprobe wird nicht geschätzt.</translation>
    </message>
    <message>
        <source>The norm table of group %1 has no row for the raw score %2; type a raw score as the table lists it.</source>
        <translation>Die Normtabelle der Gruppe %1 hat keine Zeile für den Rohwert %2; geben Sie einen Rohwert ein, wie die Tabelle ihn führt.</translation>
    </message>
    <message>
        <source>%1 (%2 method), groups: %3.</source>
        <translation>%1 (Methode %2), Gruppen: %3.</translation>
    </message>
</context>
<context>
    <name>morvane::NormsSample</name>
    <message>
        <source>the score &apos;%1&apos; is not a number</source>
        <translation>der Rohwert &apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>the group is empty</source>
        <translation>die Gruppe ist leer</translation>
    </message>
    <message>
        <source>the age is empty</source>
        <translation>das Alter ist leer</translation>
    </message>
    <message>
        <source>the age &apos;%1&apos; is not a number</source>
        <translation>das Alter &apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>the age %1 is outside the age bands, %2 to under %3</source>
        <translation>das Alter %1 liegt außerhalb der Altersgruppen, %2 bis unter %3</translation>
    </message>
    <message>
        <source>the row has fewer cells than the header</source>
        <translation>die Zeile hat weniger Zellen als die Kopfzeile</translation>
    </message>
    <message>
        <source>the row has more cells than the header</source>
        <translation>die Zeile hat mehr Zellen als die Kopfzeile</translation>
    </message>
</context>
<context>
    <name>morvane::OpenedNorms</name>
    <message>
        <source>The norms file %1 could not be opened: %2.</source>
        <translation>Die Normendatei %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 could not be read: %2.</source>
        <translation>Die Normendatei %1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 is damaged and cannot be used (%2).</source>
        <translation>Die Normendatei %1 ist beschädigt und nicht verwendbar (%2).</translation>
    </message>
    <message>
        <source>%1 is not a norms file. Norms files are written by File &gt; Build Norms… or morvane-norms and end in .morvane-norms.</source>
        <translation>%1 ist keine Normendatei. Normendateien schreiben Datei &gt; Normen erstellen… und morvane-norms; sie enden auf .morvane-norms.</translation>
    </message>
    <message>
        <source>The norms file %1 was written by a newer version of Morvane (format %2); this version reads format %3. Use a newer Morvane, or build the norms again here.</source>
        <translation>Die Normendatei %1 stammt aus einer neueren Morvane-Version (Format %2); diese Version liest Format %3. Verwenden Sie eine neuere Morvane-Version oder erstellen Sie die Normen hier neu.</translation>
    </message>
    <message>
        <source>The norms file %1 is incomplete: the field %2 is missing or wrong.</source>
        <translation>Die Normendatei %1 ist unvollständig: Das Feld %2 fehlt oder ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Open Norms</source>
        <translation>Normen öffnen</translation>
    </message>
    <message>
        <source>Norms (*.morvane-norms);;All files (*)</source>
        <translation>Normen (*.morvane-norms);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileColumnsPanel</name>
    <message>
        <source>Scaled score</source>
        <translation>Wertpunkte</translation>
    </message>
    <message>
        <source>Stanine</source>
        <translation>Stanine</translation>
    </message>
    <message>
        <source>Sten</source>
        <translation>Sten</translation>
    </message>
    <message>
        <source>Percentile rank, one decimal</source>
        <translation>Prozentrang, eine Dezimale</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Einordnung</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reliabilit&amp;y and level:</source>
        <translation>R&amp;eliabilität und Niveau:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>Um den &amp;geschätzten wahren Wert</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Konfidenzniveau</translation>
    </message>
    <message>
        <source>Type the test&apos;s reliability as a number between 0 and 1, as 0.92.</source>
        <translation>Geben Sie die Reliabilität des Tests als Zahl zwischen 0 und 1 ein, etwa 0,92.</translation>
    </message>
    <message>
        <source>From the score profile</source>
        <translation>Aus dem Wertprofil</translation>
    </message>
    <message>
        <source>Range la&amp;bels:</source>
        <translation>&amp;Bezeichnungen:</translation>
    </message>
    <message>
        <source>Confidence inter&amp;val for every scale</source>
        <translation>Konfidenz&amp;intervall für jede Skala</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileControls</name>
    <message>
        <source>AACN consensus labels</source>
        <translation>AACN-Konsensbezeichnungen</translation>
    </message>
    <message>
        <source>WISC-V labels</source>
        <translation>WISC-V-Bezeichnungen</translation>
    </message>
    <message>
        <source>Traditional Wechsler labels</source>
        <translation>Traditionelle Wechsler-Bezeichnungen</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Einordnung</translation>
    </message>
    <message>
        <source>&amp;Labels:</source>
        <translation>Be&amp;zeichnungen:</translation>
    </message>
    <message>
        <source>Confidence interval</source>
        <translation>Konfidenzintervall</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Reliabilität</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>A hint inside the empty reliability field; %1 is &quot;0.95&quot; as the desktop writes decimals.</extracomment>
        <translation>z.&#x202f;B. %1</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>&amp;Reliabilität:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Le&amp;vel:</source>
        <translation>&amp;Konfidenzniveau:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>Um den geschätzten &amp;wahren Wert</translation>
    </message>
    <message>
        <source>Centre the interval on r × z, allowing for regression to the mean</source>
        <translation>Das Intervall auf r × z zentrieren und so die Regression zur Mitte berücksichtigen</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Eigene Skala</translation>
    </message>
    <message>
        <source>Own scale name</source>
        <translation>Name der eigenen Skala</translation>
    </message>
    <message>
        <source>Own scale mean</source>
        <translation>Mittelwert der eigenen Skala</translation>
    </message>
    <message>
        <source>Own scale SD</source>
        <translation>SD der eigenen Skala</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Mittelwert:</translation>
    </message>
    <message>
        <source>&amp;SD:</source>
        <translation>&amp;SD:</translation>
    </message>
    <message>
        <source>Type the reliability as a number, such as %1.</source>
        <translation>Geben Sie die Reliabilität als Zahl ein, etwa %1.</translation>
    </message>
    <message>
        <source>The reliability must be above 0 and below 1; no interval is shown.</source>
        <translation>Die Reliabilität muss größer als 0 und kleiner als 1 sein; es wird kein Intervall angezeigt.</translation>
    </message>
    <message>
        <source>Type a mean and an SD as numbers to add the scale.</source>
        <translation>Geben Sie Mittelwert und SD als Zahlen ein, um die Skala hinzuzufügen.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>Die SD muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Name des Tests</translation>
    </message>
    <message>
        <source>e.g. WISC-V FSIQ</source>
        <extracomment>A hint inside the empty test name field.</extracomment>
        <translation>z.&#xa0;B. WISC-V Gesamt-IQ</translation>
    </message>
    <message>
        <source>Remembered from an earlier session: is it this test&apos;s reliability?</source>
        <translation>Aus einer früheren Sitzung übernommen: Ist das die Reliabilität dieses Tests?</translation>
    </message>
    <message>
        <source>C&amp;onfirm</source>
        <translation>Bestät&amp;igen</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileExport</name>
    <message>
        <source>Score profile</source>
        <translation>Testwertprofil</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Bilder lassen sich als PNG, SVG oder PDF speichern; der Dateiname muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF, picture (*.pdf)</source>
        <translation>PDF, nur die Abbildung (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, page with the table (*.pdf)</source>
        <translation>PDF, Seite mit Tabelle (*.pdf)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfilePicture</name>
    <message>
        <source>%1 percentile</source>
        <extracomment>Under the score&apos;s name on the curve; %1 is the percentile rank as an ordinal, &quot;97.7th&quot;.</extracomment>
        <translation>Prozentrang %1</translation>
    </message>
    <message>
        <source>Score at z = %1, %2, %3 range</source>
        <translation>Wert bei z = %1, %2, Bereich „%3“</translation>
    </message>
    <message>
        <source>, %1 % confidence interval z = %2</source>
        <translation>, %1-%-Konfidenzintervall z = %2</translation>
    </message>
    <message>
        <source>%1 % CI %2 (r = %3)</source>
        <extracomment>Beside the interval&apos;s bracket: %1 the level, &quot;95&quot;; %2 the interval, &quot;121–133&quot;; %3 the reliability, &quot;.96&quot;.</extracomment>
        <translation>%1-%-KI %2 (r = %3)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileTable</name>
    <message>
        <source>%1 % CI (true score)</source>
        <translation>%1-%-KI (wahrer Wert)</translation>
    </message>
    <message>
        <source>%1 % CI</source>
        <translation>%1-%-KI</translation>
    </message>
    <message>
        <source>Interval around the estimated true score (r × z, r = %1): ±%2 standard errors of estimation, SD × √(r(1 − r)).</source>
        <translation>Intervall um den geschätzten wahren Wert (r × z, r = %1): ±%2 Standardschätzfehler, SD × √(r(1 − r)).</translation>
    </message>
    <message>
        <source>Interval around the obtained score (r = %1): ±%2 SEM, SEM = SD × √(1 − r).</source>
        <translation>Intervall um den beobachteten Wert (r = %1): ±%2 Standardmessfehler (SEM), SEM = SD × √(1 − r).</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <extracomment>The scale with mean 10 and SD 3 of the Wechsler subtests.</extracomment>
        <translation>Wertpunkte</translation>
    </message>
    <message>
        <source>Stanine</source>
        <translation>Stanine</translation>
    </message>
    <message>
        <source>Sten</source>
        <translation>Sten</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Eigene Skala</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 (mean %2, SD %3)</source>
        <translation>%1 (Mittelwert %2, SD %3)</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Prozentrang</translation>
    </message>
    <message>
        <source>Descriptive range (%1)</source>
        <translation>Einordnung (%1)</translation>
    </message>
    <message>
        <source>Percentile ranks come from the exact normal curve; the Morvane window uses the classic approximations, which can differ in the last digit.</source>
        <translation>Die Prozentränge stammen aus der exakten Normalverteilung; das Morvane-Fenster verwendet die klassischen Näherungen, die in der letzten Stelle abweichen können.</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <translation>* auf Skalengrenze begrenzt</translation>
    </message>
    <message>
        <source>Range labels: %1</source>
        <translation>Bezeichnungen der Bereiche: %1</translation>
    </message>
    <message>
        <source>Standard score</source>
        <extracomment>The scale with mean 100 and SD 15 when the score entered was not a Wechsler IQ.</extracomment>
        <translation>Normwert</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileView</name>
    <message>
        <source>Normal curve</source>
        <translation>Normalverteilungskurve</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileWindow</name>
    <message>
        <source>Score Profile</source>
        <translation>Testwertprofil</translation>
    </message>
    <message>
        <source>Convert a score in the Morvane window to see its profile.</source>
        <translation>Rechnen Sie im Morvane-Fenster einen Wert um, um sein Profil zu sehen.</translation>
    </message>
    <message>
        <source>Scores on every scale</source>
        <translation>Werte auf allen Skalen</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Satz für den Bericht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>There is no profile to save yet.</source>
        <translation>Es gibt noch kein Profil zum Speichern.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Score profile.png</source>
        <translation>Testwertprofil.png</translation>
    </message>
    <message>
        <source>The reliability was remembered from an earlier session; confirm it beside the interval&apos;s settings if it is this test&apos;s.</source>
        <translation>Die Reliabilität stammt aus einer früheren Sitzung; bestätigen Sie sie bei den Einstellungen des Intervalls, wenn sie zu diesem Test gehört.</translation>
    </message>
</context>
<context>
    <name>morvane::Ranges</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>Two ends of a range: &quot;1 to 99&quot;, &quot;-6.99 to +6.99&quot;, &quot;average to high average&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>morvane::Release</name>
    <message>
        <source>the Morvane authors</source>
        <extracomment>The authors of the program, as they read inside a sentence: &quot;© 2026 the Morvane authors&quot;, &quot;In no event shall the Morvane authors be liable ...&quot;.</extracomment>
        <translation>die Morvane-Autoren</translation>
    </message>
</context>
<context>
    <name>morvane::ReportSentence</name>
    <message>
        <source>%1st</source>
        <extracomment>An ordinal number ending in 1, as in &quot;the 21st percentile&quot;. A language that writes percentile ranks without an ordinal ending keeps %1 alone.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>An ordinal number ending in 2, as in &quot;the 2.2nd percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>An ordinal number ending in 3, as in &quot;the 93.3rd percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>Any other ordinal number, as in &quot;the 97.7th percentile&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>at the %1 percentile</source>
        <extracomment>Where the score falls; %1 is the percentile rank as an ordinal, &quot;97.7th&quot;.</extracomment>
        <translation>bei Prozentrang %1</translation>
    </message>
    <message>
        <source>below the %1 percentile</source>
        <extracomment>Where a score below the lowest rank shown falls; %1 is &quot;0.1st&quot;.</extracomment>
        <translation>unter Prozentrang %1</translation>
    </message>
    <message>
        <source>above the %1 percentile</source>
        <extracomment>Where a score above the highest rank shown falls; %1 is &quot;99.9th&quot;.</extracomment>
        <translation>über Prozentrang %1</translation>
    </message>
    <message>
        <source>in the %1 range (%2)</source>
        <extracomment>%1 is the label of the descriptive range, &quot;exceptionally high&quot;; %2 the short name of its system, &quot;AACN&quot;.</extracomment>
        <translation>im Bereich „%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>A score held at the top of its scale: &quot;199 or more&quot;.</extracomment>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <extracomment>A score held at the bottom of its scale: &quot;1 or less&quot;.</extracomment>
        <translation>%1 oder weniger</translation>
    </message>
    <message>
        <source>A z score of %1 falls %2, %3%4.</source>
        <extracomment>%1 the score, %2 where it falls (&quot;at the 97.7th percentile&quot;), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Ein z-Wert von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>A T score of %1 falls %2, %3%4.</source>
        <translation>Ein T-Wert von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>A Wechsler IQ of %1 falls %2, %3%4.</source>
        <translation>Ein Wechsler-IQ von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>An NCE of %1 falls %2, %3%4.</source>
        <translation>Ein NCE-Wert von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>A CEEB score of %1 falls %2, %3%4.</source>
        <translation>Ein CEEB-Wert von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>An AGCT score of %1 falls %2, %3%4.</source>
        <translation>Ein AGCT-Wert von %1 liegt %2, %3%4.</translation>
    </message>
    <message>
        <source>; %1 % CI %2 (r = %3)</source>
        <extracomment>The end of the sentence with a confidence interval: %1 is the level, &quot;95&quot;; %2 the interval, &quot;123–137&quot;; %3 the reliability it was computed with, &quot;.96&quot;.</extracomment>
        <translation>; %1-%-KI %2 (r = %3)</translation>
    </message>
    <message>
        <source>; %1 % CI %2 around the estimated true score (r = %3)</source>
        <extracomment>The same around the estimated true score.</extracomment>
        <translation>; %1-%-KI %2 um den geschätzten wahren Wert (r = %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The test&apos;s name before the sentence: %1 &quot;WISC-V FSIQ&quot;, %2 the sentence, &quot;A Wechsler IQ of 130 falls …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A raw score of %1 (mean %2, SD %3) is a standard score of %4 and falls %5, %6%7.</source>
        <extracomment>%1 the raw score, %2 its mean, %3 its SD, %4 the standard score (mean 100, SD 15), %5 where it falls (&quot;at the 97.7th percentile&quot;), %6 the range (&quot;in the average range (AACN)&quot;), %7 the interval or nothing.</extracomment>
        <translation>Ein Rohwert von %1 (Mittelwert %2, SD %3) entspricht einem Normwert von %4 und liegt %5, %6%7.</translation>
    </message>
    <message>
        <source>A percentile rank of %1 is a standard score of %2, %3%4.</source>
        <extracomment>%1 the percentile rank entered, %2 the standard score (mean 100, SD 15), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Ein Prozentrang von %1 entspricht einem Normwert von %2, %3%4.</translation>
    </message>
</context>
<context>
    <name>morvane::RowMessages</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <extracomment>A cell that should hold a number: %1 is the cell, shortened when long.</extracomment>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The row has %1 column; the score is in column %2.</source>
        <extracomment>A row too short to have the column of its score: %1 its columns (1), %2 the score&apos;s column.</extracomment>
        <translation>Die Zeile hat %1 Spalte; der Wert steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the score is in column %2.</source>
        <translation>Die Zeile hat %1 Spalten; der Wert steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the mean is in column %2.</source>
        <translation>Die Zeile hat %1 Spalte; der Mittelwert steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the mean is in column %2.</source>
        <translation>Die Zeile hat %1 Spalten; der Mittelwert steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the sd is in column %2.</source>
        <translation>Die Zeile hat %1 Spalte; die SD steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the sd is in column %2.</source>
        <translation>Die Zeile hat %1 Spalten; die SD steht in Spalte %2.</translation>
    </message>
    <message>
        <source>The raw score mean is empty.</source>
        <translation>Der Mittelwert der Rohwerte ist leer.</translation>
    </message>
    <message>
        <source>The raw score sd is empty.</source>
        <translation>Die SD der Rohwerte ist leer.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the header has %2.</source>
        <extracomment>A row with more cells than the header has names: %1 its columns, %2 the header&apos;s.</extracomment>
        <translation>Die Zeile hat %1 Spalten; die Kopfzeile hat %2.</translation>
    </message>
    <message>
        <source>A percentile rank must be greater than 0 and less than 100.</source>
        <extracomment>A percentile rank with decimals (0.5, 99.9) outside what it can be.</extracomment>
        <translation>Ein Prozentrang muss größer als 0 und kleiner als 100 sein.</translation>
    </message>
    <message>
        <source>The group is empty.</source>
        <extracomment>Converting through norms from a sample, a row whose group cell is empty.</extracomment>
        <translation>Die Gruppe ist leer.</translation>
    </message>
    <message>
        <source>The norms have no group &quot;%1&quot;.</source>
        <extracomment>A group the norms do not have: %1 the group, shortened when long.</extracomment>
        <translation>Die Normen haben keine Gruppe „%1“.</translation>
    </message>
    <message>
        <source>The raw score %1 is not in the norms of group &quot;%2&quot; (%3 to %4).</source>
        <extracomment>A raw score the group&apos;s norm table has no row for: %1 the score, %2 the group, %3 and %4 the lowest and the highest raw score of the table.</extracomment>
        <translation>Der Rohwert %1 ist nicht in den Normen der Gruppe „%2“ (%3 bis %4).</translation>
    </message>
</context>
<context>
    <name>morvane::ScoreScale</name>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Wechsler IQ</source>
        <translation>Wechsler-IQ</translation>
    </message>
    <message>
        <source>NCE</source>
        <translation>NCE</translation>
    </message>
    <message>
        <source>Normal Curve Equivalent</source>
        <extracomment>The long name of the NCE scale, in the description&apos;s table of scales.</extracomment>
        <translation>Normal Curve Equivalent</translation>
    </message>
    <message>
        <source>CEEB</source>
        <translation>CEEB</translation>
    </message>
    <message>
        <source>College Entrance Exam Board</source>
        <extracomment>The long name of the CEEB scale, in the description&apos;s table of scales.</extracomment>
        <translation>College Entrance Exam Board</translation>
    </message>
    <message>
        <source>AGCT</source>
        <translation>AGCT</translation>
    </message>
    <message>
        <source>Army General Class Test</source>
        <extracomment>The long name of the AGCT scale, in the description&apos;s table of scales.</extracomment>
        <translation>Army General Class Test</translation>
    </message>
    <message>
        <source>Percentile</source>
        <extracomment>The scale&apos;s name where it starts a sentence, as in &quot;Percentile scores must range from 1 to 99.&quot;</extracomment>
        <translation>Prozentrang</translation>
    </message>
    <message>
        <source>percentile rank</source>
        <extracomment>In the description&apos;s table of scales.</extracomment>
        <translation>Prozentrang</translation>
    </message>
</context>
<context>
    <name>morvane::SpokenResult</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The input and then the other scales: &quot;Wechsler IQ 130: z +2.0, T 70, NCE 92, ...&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Raw score %1 (mean %2, sd %3)</source>
        <extracomment>How a screen reader names a raw score with its distribution.</extracomment>
        <translation>Rohwert %1 (Mittelwert %2, SD %3)</translation>
    </message>
    <message>
        <source>%1 (held at the scale&apos;s limit)</source>
        <extracomment>A result beyond its scale&apos;s range, said instead of the star the field shows: &quot;NCE 99 (held ...)&quot;.</extracomment>
        <translation>%1 (auf die Skalengrenze begrenzt)</translation>
    </message>
    <message>
        <source>percentile</source>
        <extracomment>The percentile rank&apos;s name inside the spoken line, where the other scales&apos; names read as they are.</extracomment>
        <translation>Prozentrang</translation>
    </message>
</context>
<context>
    <name>morvane::TableProblems</name>
    <message>
        <source>the file is not an .%1 workbook (a renamed file?): %2</source>
        <translation>die Datei ist keine .%1-Arbeitsmappe (eine umbenannte Datei?): %2</translation>
    </message>
    <message>
        <source>the workbook is password-protected (or an old .xls file); save it as .xlsx without a password</source>
        <translation>die Arbeitsmappe ist kennwortgeschützt (oder eine alte .xls-Datei); speichern Sie sie als .xlsx ohne Kennwort</translation>
    </message>
    <message>
        <source>the workbook is damaged: %1</source>
        <translation>die Arbeitsmappe ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the workbook has no sheet &apos;%1&apos;; its sheets: %2</source>
        <translation>die Arbeitsmappe hat kein Tabellenblatt &apos;%1&apos;; ihre Tabellenblätter: %2</translation>
    </message>
    <message>
        <source>the sheet is too large to read (more than %1 MB unpacked)</source>
        <translation>das Tabellenblatt ist zu groß zum Lesen (entpackt mehr als %1 MB)</translation>
    </message>
    <message>
        <source>the file cannot be read as an .%1 file: %2</source>
        <translation>die Datei lässt sich nicht als .%1-Datei lesen: %2</translation>
    </message>
    <message>
        <source>the file is in a newer .%1 version than this program reads; save it in an older version</source>
        <translation>die Datei hat eine neuere .%1-Version, als dieses Programm liest; speichern Sie sie in einer älteren Version</translation>
    </message>
</context>
<context>
    <name>morvane::WechslerLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The traditional Wechsler labels (WAIS-IV); use those of its published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>extrem niedrig</translation>
    </message>
    <message>
        <source>borderline</source>
        <translation>Grenzbereich</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>unterer Durchschnitt</translation>
    </message>
    <message>
        <source>average</source>
        <translation>durchschnittlich</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>oberer Durchschnitt</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>überdurchschnittlich</translation>
    </message>
    <message>
        <source>very superior</source>
        <translation>weit überdurchschnittlich</translation>
    </message>
</context>
<context>
    <name>morvane::WiscVLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The WISC-V manual&apos;s labels; use those of the WISC-V&apos;s published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>extrem niedrig</translation>
    </message>
    <message>
        <source>very low</source>
        <translation>sehr niedrig</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>unterer Durchschnitt</translation>
    </message>
    <message>
        <source>average</source>
        <translation>durchschnittlich</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>oberer Durchschnitt</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
    </message>
    <message>
        <source>extremely high</source>
        <translation>extrem hoch</translation>
    </message>
</context>
</TS>
