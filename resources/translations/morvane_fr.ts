<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>morvane::AacnLabels</name>
    <message>
        <source>exceptionally low</source>
        <extracomment>The AACN consensus labels (Guilmette et al., 2020), from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>exceptionnellement faible</translation>
    </message>
    <message>
        <source>below average</source>
        <translation>inférieur à la moyenne</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>moyen faible</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>moyen fort</translation>
    </message>
    <message>
        <source>above average</source>
        <translation>supérieur à la moyenne</translation>
    </message>
    <message>
        <source>exceptionally high</source>
        <translation>exceptionnellement élevé</translation>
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
        <translation>À propos de Morvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Morvane icon</source>
        <translation>Icône de Morvane</translation>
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
        <translation>Wechsler traditionnel</translation>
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
        <translation>Ce fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation>Ce fichier est vide.</translation>
    </message>
    <message>
        <source>Build Norms</source>
        <translation>Construire un étalonnage</translation>
    </message>
    <message>
        <source>Sample read</source>
        <translation>Part de l&apos;échantillon lue</translation>
    </message>
    <message>
        <source>Description of each group</source>
        <translation>Description de chaque groupe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Aplatissement</translation>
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
        <translation>Co&amp;nstruire</translation>
    </message>
    <message>
        <source>Open the &amp;Norms</source>
        <translation>&amp;Ouvrir l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Fichier de l&apos;échantillon</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <source>&amp;Sample:</source>
        <translation>É&amp;chantillon&#xa0;:</translation>
    </message>
    <message>
        <source>The column of the sample that holds the raw scores</source>
        <translation>La colonne de l&apos;échantillon qui contient les notes brutes</translation>
    </message>
    <message>
        <source>A column that splits the sample into groups, each normed on its own</source>
        <translation>Une colonne qui répartit l&apos;échantillon en groupes, chacun étalonné séparément</translation>
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation>Colonne des &amp;groupes&#xa0;:</translation>
    </message>
    <message>
        <source>It holds &amp;ages, grouped in bands with the edges</source>
        <translation>Elle contient des &amp;âges, regroupés en tranches aux bornes</translation>
    </message>
    <message>
        <source>Age band edges</source>
        <translation>Bornes des tranches d&apos;âge</translation>
    </message>
    <message>
        <source>Increasing ages: 6 7 8 makes the bands from 6 up to 7 and from 7 up to 8</source>
        <translation>Âges croissants&#xa0;: 6 7 8 donne les tranches de 6 à moins de 7 et de 7 à moins de 8</translation>
    </message>
    <message>
        <source>e.g. 6 7 8 9 10</source>
        <extracomment>A hint inside the empty field of age band edges.</extracomment>
        <translation>p. ex. 6 7 8 9 10</translation>
    </message>
    <message>
        <source>Rank &amp;method:</source>
        <translation>&amp;Méthode de rang&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lower raw scores are better (errors, time)</source>
        <translation>Les notes brutes &amp;inférieures sont meilleures (erreurs, temps)</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>Optional: the test&apos;s reliability, for a 95 % interval of each T score</source>
        <translation>Facultatif&#xa0;: la fidélité du test, pour un intervalle à 95&#x202f;% de chaque note T</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>&amp;Fidélité&#xa0;:</translation>
    </message>
    <message>
        <source>Norm &amp;table (CSV):</source>
        <translation>&amp;Table d&apos;étalonnage (CSV)&#xa0;:</translation>
    </message>
    <message>
        <source>Norms &amp;file:</source>
        <translation>Fichier d&apos;éta&amp;lonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Choose Sample</source>
        <translation>Choisir l&apos;échantillon</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>None: one group</source>
        <extracomment>The first choice of the group column: the sample is normed as one group.</extracomment>
        <translation>Aucune&#xa0;: un seul groupe</translation>
    </message>
    <message>
        <source> norms</source>
        <extracomment>Added to the sample&apos;s name to name the norm table written beside it.</extracomment>
        <translation> étalonnage</translation>
    </message>
    <message>
        <source>The age band edges must be two or more increasing ages, such as 6 7 8 9.</source>
        <translation>Les bornes des tranches d&apos;âge doivent être au moins deux âges croissants, par exemple 6 7 8 9.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1, such as %1.</source>
        <translation>La fidélité doit être un nombre entre 0 et 1, par exemple %1.</translation>
    </message>
    <message>
        <source>The sample, the norm table and the norms file need three different names.</source>
        <translation>L&apos;échantillon, la table d&apos;étalonnage et le fichier d&apos;étalonnage doivent porter trois noms différents.</translation>
    </message>
    <message>
        <source>Building the norms…</source>
        <translation>Construction de l&apos;étalonnage…</translation>
    </message>
    <message>
        <source>Building was cancelled; no file was written.</source>
        <translation>La construction a été annulée&#x202f;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nobody in the sample falls in the band %1.</source>
        <translation>Personne dans l&apos;échantillon ne tombe dans la tranche %1.</translation>
    </message>
    <message>
        <source>Raw s&amp;core column:</source>
        <translation>Colonne des notes &amp;brutes&#xa0;:</translation>
    </message>
    <message>
        <source>Norms built and written to %1 and %2; groups: %3.</source>
        <translation>Étalonnage construit et écrit dans %1 et %2&#x202f;; groupes&#xa0;: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rows could not be used:</source>
        <comment>%1 of %2 row could not be used:</comment>
        <translation>
            <numerusform>Ligne inutilisable (%1 sur %2)&#xa0;:</numerusform>
            <numerusform>Lignes inutilisables (%1 sur %2)&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rows without a raw score were left out.</source>
        <comment>%1 row without a raw score was left out.</comment>
        <translation>
            <numerusform>%1 ligne sans note brute a été ignorée.</numerusform>
            <numerusform>%1 lignes sans note brute ont été ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::BuildNormsJob</name>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Floor effect in group %1: %3 % have the lowest score, %2.</source>
        <translation>Effet plancher dans le groupe %1&#xa0;: %3&#x202f;% ont la note la plus basse, %2.</translation>
    </message>
    <message>
        <source>Ceiling effect in group %1: %3 % have the highest score, %2.</source>
        <translation>Effet plafond dans le groupe %1&#xa0;: %3&#x202f;% ont la note la plus haute, %2.</translation>
    </message>
    <message>
        <source>Group %1 is strongly skewed (skewness %2).</source>
        <translation>Le groupe %1 est fortement asymétrique (asymétrie %2).</translation>
    </message>
    <message>
        <source>The sample %1 could not be opened: %2.</source>
        <translation>L&apos;échantillon %1 n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The sample %1 is empty.</source>
        <translation>L&apos;échantillon %1 est vide.</translation>
    </message>
    <message>
        <source>The sample %1 could not be read: %2</source>
        <translation>L&apos;échantillon %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The raw scores of group %1 run from %2 to %3, wider than any test&apos;s %4 points: is the score column the right one?</source>
        <translation>Les notes brutes du groupe %1 vont de %2 à %3, au-delà des %4 points de tout test&#xa0;: la colonne des notes est-elle la bonne&#x202f;?</translation>
    </message>
    <message>
        <source>The sample %1 has no raw score to build norms from.</source>
        <translation>L&apos;échantillon %1 ne contient aucune note brute pour construire un étalonnage.</translation>
    </message>
    <message>
        <source>The norm files could not be put in place: %1.</source>
        <translation>Les fichiers d&apos;étalonnage n&apos;ont pas pu être mis en place&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Group %1 has only %2 people; norms want at least %3.</source>
        <comment>Group %1 has only %2 person; norms want at least %3.</comment>
        <translation>
            <numerusform>Le groupe %1 ne compte que %2 personne&#x202f;; un étalonnage en demande au moins %3.</numerusform>
            <numerusform>Le groupe %1 ne compte que %2 personnes&#x202f;; un étalonnage en demande au moins %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>morvane::CasePicture</name>
    <message>
        <source>IQ</source>
        <translation>QI</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Other tests</source>
        <translation>Autres tests</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Notes composites</translation>
    </message>
    <message>
        <source>the person’s mean</source>
        <translation>moyenne de la personne</translation>
    </message>
    <message>
        <source>The tests on a common scale: %1.</source>
        <translation>Les tests sur une échelle commune&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Case profile</source>
        <translation>Profil du cas</translation>
    </message>
</context>
<context>
    <name>morvane::CaseReport</name>
    <message>
        <source>Strengths and weaknesses need at least two scores with a reliability in the person’s mean.</source>
        <translation>Les points forts et faibles demandent au moins deux notes avec leur fidélité dans la moyenne de la personne.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 % for the whole profile:</source>
        <translation>Par rapport à la moyenne de %1 notes (z = %2), significatif à %3&#x202f;% pour l’ensemble du profil&#xa0;:</translation>
    </message>
    <message>
        <source>Against the mean of %1 scores (z = %2), significant at %3 %:</source>
        <translation>Par rapport à la moyenne de %1 notes (z = %2), significatif à %3&#x202f;%&#xa0;:</translation>
    </message>
    <message>
        <source>%1 strengths: %2; weaknesses: %3.</source>
        <translation>%1 points forts&#xa0;: %2&#x202f;; points faibles&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1: %2 (percentile rank %3, %4), %5 % interval %6, reliability %7.</source>
        <translation>%1&#xa0;: %2 (rang percentile %3, %4), intervalle de confiance à %5&#x202f;% %6, fidélité %7.</translation>
    </message>
    <message>
        <source>Ranges: %1 (%2). Intervals from each test’s reliability. Strengths and weaknesses: the ipsative method of Davis (1959) as Silverstein (1982) gives it. Composites: Tellegen &amp; Briggs (1967), reliability by Mosier (1943). How common low scores are: Crawford, Garthwaite &amp; Gault (2007).</source>
        <translation>Classification&#xa0;: %1 (%2). Intervalles de confiance d’après la fidélité de chaque test. Points forts et faibles&#xa0;: méthode ipsative de Davis (1959) sous la forme de Silverstein (1982). Notes composites&#xa0;: Tellegen &amp; Briggs (1967), fidélité selon Mosier (1943). Fréquence des notes faibles&#xa0;: Crawford, Garthwaite &amp; Gault (2007).</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>IC à %1&#x202f;%</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Point fort ou faible</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Note composite</translation>
    </message>
    <message>
        <source>Name or code:</source>
        <translation>Nom ou code&#xa0;:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Date of testing:</source>
        <translation>Date de passation&#xa0;:</translation>
    </message>
    <message>
        <source>Age at testing (years;months):</source>
        <translation>Âge à la passation (années&#x202f;;mois)&#xa0;:</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Examinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Résultats des tests</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Le compte rendu n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTable</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Type into a cell to change it; the scale is chosen from a list. The results follow each change.</source>
        <translation>Tapez dans une cellule pour la modifier&#x202f;; l’échelle se choisit dans une liste. Les résultats suivent chaque modification.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Norm mean</source>
        <translation>Moyenne de l’étalonnage</translation>
    </message>
    <message>
        <source>Norm SD</source>
        <translation>ET de l’étalonnage</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>In mean</source>
        <translation>Dans la moyenne</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>%1 % interval</source>
        <translation>IC à %1&#x202f;%</translation>
    </message>
    <message>
        <source>Strength or weakness</source>
        <translation>Point fort ou faible</translation>
    </message>
    <message>
        <source>In the mean</source>
        <translation>Dans la moyenne</translation>
    </message>
    <message>
        <source>Not in the mean</source>
        <translation>Hors de la moyenne</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Note composite</translation>
    </message>
</context>
<context>
    <name>morvane::CaseTexts</name>
    <message>
        <source>Wechsler IQ</source>
        <translation>QI de Wechsler</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Rang percentile</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <translation>Note standard</translation>
    </message>
    <message>
        <source>Raw score</source>
        <translation>Note brute</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Échelle propre</translation>
    </message>
    <message>
        <source>Type the score.</source>
        <translation>Saisissez la note.</translation>
    </message>
    <message>
        <source>The score is not a number.</source>
        <translation>La note n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The score is outside its scale’s range.</source>
        <translation>La note est hors de l’étendue de son échelle.</translation>
    </message>
    <message>
        <source>A raw score or own scale needs its norm mean and SD.</source>
        <translation>Une note brute ou une échelle propre demande la moyenne et l’ET de l’étalonnage.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>L’ET doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The reliability must be a number between 0 and 1.</source>
        <translation>La fidélité doit être un nombre entre 0 et 1.</translation>
    </message>
    <message>
        <source>A test of the composite has no result.</source>
        <translation>Un test de la note composite n’a pas de résultat.</translation>
    </message>
    <message>
        <source>A composite needs the tests’ average intercorrelation.</source>
        <translation>Une note composite demande l’intercorrélation moyenne des tests.</translation>
    </message>
    <message>
        <source>These correlations give the composite no variance.</source>
        <translation>Avec ces corrélations, la note composite n’a pas de variance.</translation>
    </message>
    <message>
        <source>at or below z = %1</source>
        <translation>inférieures ou égales à z = %1</translation>
    </message>
    <message>
        <source>at or below percentile rank %1</source>
        <translation>inférieures ou égales au rang percentile %1</translation>
    </message>
    <message>
        <source>None of %1 scores is %2.</source>
        <translation>Aucune des %1 notes n’est %2.</translation>
    </message>
    <message>
        <source>%1 of %2 scores %3</source>
        <translation>%1 notes sur %2 %3</translation>
    </message>
    <message>
        <source>%1; how common that is needs the tests’ intercorrelations (an average r of 0 or more).</source>
        <translation>%1&#x202f;; la fréquence de ce résultat demande les intercorrélations des tests (un r moyen de 0 ou plus).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many (Monte Carlo, %3 draws).</source>
        <translation>%1&#x202f;; %2&#x202f;% des personnes saines en présentent au moins autant (Monte-Carlo, %3 tirages).</translation>
    </message>
    <message>
        <source>%1; %2 % of healthy people show at least as many.</source>
        <translation>%1&#x202f;; %2&#x202f;% des personnes saines en présentent au moins autant.</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2. The file on the disk is as it was.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2. Le fichier sur le disque est inchangé.</translation>
    </message>
    <message>
        <source>“%1” is damaged and was not opened (%2).</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé et n’a pas été ouvert (%2).</translation>
    </message>
    <message>
        <source>“%1” is not a Morvane case.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un cas Morvane.</translation>
    </message>
    <message>
        <source>“%1” was saved by a newer Morvane (case format %2); this one reads format %3. Nothing was opened.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré par un Morvane plus récent (format de cas %2)&#x202f;; celui-ci lit le format %3. Rien n’a été ouvert.</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has no “%3”.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ouvert&#xa0;: %2 n’a pas de «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” was not opened: %2 has a wrong “%3”.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ouvert&#xa0;: %2 a un «&#xa0;%3&#xa0;» erroné.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Point fort</translation>
    </message>
    <message>
        <source>Weakness</source>
        <translation>Point faible</translation>
    </message>
</context>
<context>
    <name>morvane::CaseWindow</name>
    <message>
        <source>Save the changes to the case “%1”?</source>
        <translation>Enregistrer les modifications du cas «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Without saving, the changes are lost.</source>
        <translation>Sans enregistrement, les modifications sont perdues.</translation>
    </message>
    <message>
        <source>Morvane cases (*.morvane)</source>
        <translation>Cas Morvane (*.morvane)</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Ouvrir un cas</translation>
    </message>
    <message>
        <source>Save Case</source>
        <translation>Enregistrer le cas</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le compte rendu</translation>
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
        <translation>Points forts et faibles</translation>
    </message>
    <message>
        <source>Composites</source>
        <translation>Notes composites</translation>
    </message>
    <message>
        <source>How common the low scores are</source>
        <translation>Fréquence des notes faibles</translation>
    </message>
    <message>
        <source>Name or code</source>
        <translation>Nom ou code</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date of testing</source>
        <translation>Date de passation</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <extracomment>How a date is typed; keep the digits&apos; order, which is the one the file stores.</extracomment>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>As year, month and day: 2016-09-21</source>
        <translation>En année, mois et jour&#xa0;: 2016-09-21</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Âge à la passation</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Examinateur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Name or code:</source>
        <translation>N&amp;om ou code&#xa0;:</translation>
    </message>
    <message>
        <source>Date of &amp;birth:</source>
        <translation>Date de n&amp;aissance&#xa0;:</translation>
    </message>
    <message>
        <source>Date of testin&amp;g:</source>
        <translation>Date de &amp;passation&#xa0;:</translation>
    </message>
    <message>
        <source>Age at testing:</source>
        <translation>Âge à la passation&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xaminer:</source>
        <translation>E&amp;xaminateur&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>Not&amp;es&#xa0;:</translation>
    </message>
    <message>
        <source>Range system</source>
        <translation>Système de classification</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Niveau de confiance</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Picture axis</source>
        <translation>Axe du graphique</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>QI</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Rang percentile</translation>
    </message>
    <message>
        <source>Average correlation between the tests</source>
        <translation>Corrélation moyenne entre les tests</translation>
    </message>
    <message>
        <source>For composites and for how common low scores are, e.g. 0.45</source>
        <translation>Pour les notes composites et la fréquence des notes faibles, p. ex. 0.45</translation>
    </message>
    <message>
        <source>Cut-off for low scores, as</source>
        <translation>Seuil des notes faibles, en</translation>
    </message>
    <message>
        <source>Cut-off for low scores</source>
        <translation>Seuil des notes faibles</translation>
    </message>
    <message>
        <source>Range s&amp;ystem:</source>
        <translation>&amp;Système de classification&#xa0;:</translation>
    </message>
    <message>
        <source>Confidence &amp;level:</source>
        <translation>Niveau de &amp;confiance&#xa0;:</translation>
    </message>
    <message>
        <source>Picture &amp;axis:</source>
        <translation>Axe du &amp;graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Average &amp;r:</source>
        <translation>&amp;r moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Low-score c&amp;ut-off:</source>
        <translation>Se&amp;uil des notes faibles&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;dd Test</source>
        <translation>A&amp;jouter un test</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Ma&amp;ke Composite</source>
        <translation>Former une note co&amp;mposite</translation>
    </message>
    <message>
        <source>%1 (years;months)</source>
        <translation>%1 (années&#x202f;;mois)</translation>
    </message>
    <message>
        <source>Type the dates as year, month and day: 2016-09-21.</source>
        <translation>Saisissez les dates en année, mois et jour&#xa0;: 2016-09-21.</translation>
    </message>
    <message>
        <source>The testing date comes before the date of birth.</source>
        <translation>La date de passation précède la date de naissance.</translation>
    </message>
    <message>
        <source>New case</source>
        <translation>Nouveau cas</translation>
    </message>
    <message>
        <source>%1[*] – Case</source>
        <translation>%1[*] – Cas</translation>
    </message>
    <message>
        <source>Select two or more tests in the table to make a composite of them.</source>
        <translation>Sélectionnez deux tests ou plus dans le tableau pour en former une note composite.</translation>
    </message>
    <message>
        <source>Composite of %1</source>
        <translation>Note composite de %1</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 compte rendu.pdf</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>%1 profile.png</source>
        <translation>%1 profil.png</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save P&amp;icture…</source>
        <translation>Enregistrer l’&amp;image…</translation>
    </message>
    <message>
        <source>Export Report…</source>
        <translation>Exporter le compte rendu…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Recent Cases</source>
        <translation>Cas récents</translation>
    </message>
    <message>
        <source>No cases yet</source>
        <translation>Aucun cas pour l’instant</translation>
    </message>
</context>
<context>
    <name>morvane::CommandLine</name>
    <message>
        <source>Converts a test score into z, T, Wechsler IQ, NCE, CEEB, AGCT and percentile scores.
Type a raw score with the mean and standard deviation of its distribution, or any one
standard score, and press Calculate. Without options it opens the converter window.</source>
        <extracomment>The description under the usage line of &quot;morvane --help&quot;; lines up to 80 characters.</extracomment>
        <translation>Convertit une note de test en note z, note T, QI de Wechsler, NCE, CEEB, AGCT
et rang percentile. Saisissez une note brute avec la moyenne et l&apos;écart type de
sa distribution, ou une seule note standardisée, puis cliquez sur «&#xa0;Calculer&#xa0;».
Sans option, le programme ouvre la fenêtre de conversion.</translation>
    </message>
    <message>
        <source>Morvane needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Morvane a besoin d&apos;un environnement graphique, mais aucun affichage n&apos;a été trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).</translation>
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
        <translation>Corrigée de l&apos;effet de pratique, Chelune et al. (1993)</translation>
    </message>
    <message>
        <source>Regression-based, McSweeny et al. (1993)</source>
        <translation>Fondée sur la régression, McSweeny et al. (1993)</translation>
    </message>
    <message>
        <source>&amp;Two scores</source>
        <translation>D&amp;eux notes</translation>
    </message>
    <message>
        <source>Chan&amp;ge over time</source>
        <translation>É&amp;volution dans le temps</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>Name of score %1</source>
        <translation>Nom de la note %1</translation>
    </message>
    <message>
        <source>e.g. Verbal Comprehension</source>
        <extracomment>A hint inside the empty name field of a score.</extracomment>
        <translation>p.&#xa0;ex. Compréhension verbale</translation>
    </message>
    <message>
        <source>Scale of score %1</source>
        <translation>Échelle de la note %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>Reliability of score %1</source>
        <translation>Fidélité de la note %1</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p.&#xa0;ex. %1</translation>
    </message>
    <message>
        <source>Score &amp;A:</source>
        <translation>Note &amp;A&#xa0;:</translation>
    </message>
    <message>
        <source>Score &amp;B:</source>
        <translation>Note &amp;B&#xa0;:</translation>
    </message>
    <message>
        <source>Correlation of the two tests in the norm sample</source>
        <translation>Corrélation des deux tests dans l&apos;échantillon normatif</translation>
    </message>
    <message>
        <source>Optional: gives the base rate of the difference</source>
        <translation>Facultatif&#xa0;: donne le taux de base de la différence</translation>
    </message>
    <message>
        <source>Co&amp;rrelation of the two tests:</source>
        <extracomment>A hint inside an empty field that may stay empty; %1 is &quot;0.65&quot; as the desktop writes decimals.</extracomment>
        <translation>&amp;Corrélation des deux tests&#xa0;:</translation>
    </message>
    <message>
        <source>optional, e.g. %1</source>
        <translation>facultatif, p.&#xa0;ex. %1</translation>
    </message>
    <message>
        <source>Size of the norm sample</source>
        <translation>Effectif de l&apos;échantillon normatif</translation>
    </message>
    <message>
        <source>Optional: the base rate from Student&apos;s t for a small sample</source>
        <translation>Facultatif&#xa0;: le taux de base par le t de Student pour un petit échantillon</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>&amp;Use the last conversion as score A</source>
        <translation>&amp;Reprendre la dernière conversion comme note A</translation>
    </message>
    <message>
        <source>Scale of both testings</source>
        <translation>Échelle des deux passations</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Score at the first testing</source>
        <translation>Note à la première passation</translation>
    </message>
    <message>
        <source>F&amp;irst testing:</source>
        <translation>&amp;Première passation&#xa0;:</translation>
    </message>
    <message>
        <source>Score at the second testing</source>
        <translation>Note à la seconde passation</translation>
    </message>
    <message>
        <source>&amp;Second testing:</source>
        <translation>&amp;Seconde passation&#xa0;:</translation>
    </message>
    <message>
        <source>Test-retest correlation</source>
        <translation>Corrélation test-retest</translation>
    </message>
    <message>
        <source>Retest &amp;correlation:</source>
        <translation>C&amp;orrélation test-retest&#xa0;:</translation>
    </message>
    <message>
        <source>the scale&apos;s</source>
        <extracomment>A hint inside the empty SD field: the scale&apos;s own SD is taken.</extracomment>
        <translation>celui de l&apos;échelle</translation>
    </message>
    <message>
        <source>Standard deviation at the first testing</source>
        <translation>Écart type à la première passation</translation>
    </message>
    <message>
        <source>SD at the first testing:</source>
        <translation>ET à la première passation&#xa0;:</translation>
    </message>
    <message>
        <source>Standard deviation at the second testing</source>
        <translation>Écart type à la seconde passation</translation>
    </message>
    <message>
        <source>as the first</source>
        <extracomment>A hint inside the empty SD field of the second testing: the first testing&apos;s SD is taken.</extracomment>
        <translation>comme à la première</translation>
    </message>
    <message>
        <source>SD at the second testing:</source>
        <translation>ET à la seconde passation&#xa0;:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Mean practice gain</source>
        <translation>Gain moyen de pratique</translation>
    </message>
    <message>
        <source>Mean at the first testing</source>
        <translation>Moyenne à la première passation</translation>
    </message>
    <message>
        <source>Mean at the first testing:</source>
        <translation>Moyenne à la première passation&#xa0;:</translation>
    </message>
    <message>
        <source>Mean at the second testing</source>
        <translation>Moyenne à la seconde passation</translation>
    </message>
    <message>
        <source>Mean at the second testing:</source>
        <translation>Moyenne à la seconde passation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Higher scores are better</source>
        <translation>Une note plus &amp;haute est meilleure</translation>
    </message>
    <message>
        <source>Common metric</source>
        <translation>Métrique commune</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>O&amp;ne-tailed</source>
        <translation>&amp;Unilatéral</translation>
    </message>
    <message>
        <source>C&amp;ommon metric:</source>
        <translation>Métri&amp;que commune&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>N&amp;iveau&#xa0;:</translation>
    </message>
    <message>
        <source>Type a number here, such as %1.</source>
        <translation>Saisissez ici un nombre, par exemple %1.</translation>
    </message>
    <message>
        <source>Type a number here.</source>
        <translation>Saisissez ici un nombre.</translation>
    </message>
    <message>
        <source>Type both scores and their reliabilities to compare them.</source>
        <translation>Saisissez les deux notes et leurs fidélités pour les comparer.</translation>
    </message>
    <message>
        <source>Type the scores of both testings and the retest correlation to measure the change.</source>
        <translation>Saisissez les notes des deux passations et la corrélation test-retest pour mesurer l&apos;évolution.</translation>
    </message>
    <message>
        <source>Norm sample size:</source>
        <extracomment>A hint inside an empty field that may stay empty.</extracomment>
        <translation>Effectif de l&apos;échantillon normatif&#xa0;:</translation>
    </message>
    <message>
        <source>Practice gain:</source>
        <translation>Gain de pratique&#xa0;:</translation>
    </message>
</context>
<context>
    <name>morvane::ComparePicture</name>
    <message>
        <source>critical difference ±%1</source>
        <translation>différence critique ±%1</translation>
    </message>
    <message>
        <source>critical change ±%1</source>
        <translation>changement critique ±%1</translation>
    </message>
</context>
<context>
    <name>morvane::CompareReport</name>
    <message>
        <source>%1 % level, one-tailed</source>
        <translation>niveau de %1&#x202f;%, unilatéral</translation>
    </message>
    <message>
        <source>%1 % level</source>
        <translation>niveau de %1&#x202f;%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Difference between two scores, on the %1 metric</source>
        <translation>Différence entre deux notes, dans la métrique %1</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8).</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) est significative au %6 (différence critique %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8).</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) n&apos;est pas significative au %6 (différence critique %7, %8).</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) est significative au %6 (différence critique %7, %8) et s&apos;observe chez %9&#x202f;% de la population.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8) and is seen in %9 % of the population.</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) n&apos;est pas significative au %6 (différence critique %7, %8) et s&apos;observe chez %9&#x202f;% de la population.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) est significative au %6 (différence critique %7, %8)&#x202f;; %9&#x202f;% de la population présentent une différence au moins aussi grande dans ce sens.</translation>
    </message>
    <message>
        <source>The difference of %1 points between %2 (%3) and %4 (%5) is not reliable at the %6 (critical difference %7, %8); %9 % of the population show a difference at least this large in this direction.</source>
        <translation>La différence de %1 points entre %2 (%3) et %4 (%5) n&apos;est pas significative au %6 (différence critique %7, %8)&#x202f;; %9&#x202f;% de la population présentent une différence au moins aussi grande dans ce sens.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Standard error of the difference</source>
        <translation>Erreur type de la différence</translation>
    </message>
    <message>
        <source>Critical difference (%1)</source>
        <translation>Différence critique (%1)</translation>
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
        <translation>Significative</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Base rate, %1</source>
        <translation>Taux de base, %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Change between two testings, on the %1 metric</source>
        <translation>Évolution entre deux passations, dans la métrique %1</translation>
    </message>
    <message>
        <source>%1 points from the expected %2</source>
        <translation>%1 points par rapport aux %2 attendus</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable improvement at the %4 by %5 (critical change %6, %7).</source>
        <translation>Le changement de %1 à %2 (%3) est une amélioration fiable au %4 selon %5 (changement critique %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is a reliable decline at the %4 by %5 (critical change %6, %7).</source>
        <translation>Le changement de %1 à %2 (%3) est une détérioration fiable au %4 selon %5 (changement critique %6, %7).</translation>
    </message>
    <message>
        <source>The change from %1 to %2 (%3) is not reliable at the %4 by %5 (critical change %6, %7).</source>
        <translation>Le changement de %1 à %2 (%3) n&apos;est pas fiable au %4 selon %5 (changement critique %6, %7).</translation>
    </message>
    <message>
        <source>Expected at the second testing</source>
        <translation>Attendu à la seconde passation</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur type</translation>
    </message>
    <message>
        <source>Critical change (%1)</source>
        <translation>Changement critique (%1)</translation>
    </message>
    <message>
        <source>t (%1 df)</source>
        <translation>t (%1 ddl)</translation>
    </message>
    <message>
        <source>reliable improvement</source>
        <translation>amélioration fiable</translation>
    </message>
    <message>
        <source>reliable decline</source>
        <translation>détérioration fiable</translation>
    </message>
    <message>
        <source>no reliable change</source>
        <translation>pas de changement fiable</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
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
        <translation>Les deux notes sur un même axe</translation>
    </message>
</context>
<context>
    <name>morvane::CompareWindow</name>
    <message>
        <source>Compare Scores</source>
        <translation>Comparer des notes</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Phrase pour le compte rendu</translation>
    </message>
    <message>
        <source>There is no conversion yet: convert a score in the Morvane window first.</source>
        <translation>Il n&apos;y a pas encore de conversion&#xa0;: convertissez d&apos;abord une note dans la fenêtre Morvane.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>There is nothing to save yet.</source>
        <translation>Il n&apos;y a encore rien à enregistrer.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Les images s&apos;enregistrent en PNG, SVG ou PDF&#x202f;; terminez le nom du fichier par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Score comparison.png</source>
        <translation>Comparaison de notes.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;PDF (*.pdf)</translation>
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
        <translation>La fidélité de la note A doit être supérieure à 0 et inférieure à 1.</translation>
    </message>
    <message>
        <source>The reliability of score B must be greater than 0 and less than 1.</source>
        <translation>La fidélité de la note B doit être supérieure à 0 et inférieure à 1.</translation>
    </message>
    <message>
        <source>The test-retest correlation must be greater than 0 and less than 1.</source>
        <translation>La corrélation test-retest doit être supérieure à 0 et inférieure à 1.</translation>
    </message>
    <message>
        <source>The correlation of the two tests must be greater than -1 and less than 1.</source>
        <translation>La corrélation des deux tests doit être supérieure à -1 et inférieure à 1.</translation>
    </message>
    <message>
        <source>The correlation of the two tests cannot exceed the geometric mean of their reliabilities, %1.</source>
        <extracomment>%1 is the square root of the product of both reliabilities, as in &quot;0.933&quot;.</extracomment>
        <translation>La corrélation des deux tests ne peut dépasser la moyenne géométrique de leurs fidélités, %1.</translation>
    </message>
    <message>
        <source>The size of the norm sample is used only with the correlation of the two tests.</source>
        <translation>L&apos;effectif de l&apos;échantillon normatif ne sert qu&apos;avec la corrélation des deux tests.</translation>
    </message>
    <message>
        <source>The standard deviation at the first testing must be greater than 0.</source>
        <translation>L&apos;écart type à la première passation doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The standard deviation at the second testing must be greater than 0.</source>
        <translation>L&apos;écart type à la seconde passation doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The norm sample must hold at least %1 people.</source>
        <extracomment>%1 is the smallest number of people: 2 or 3.</extracomment>
        <translation>L&apos;échantillon normatif doit compter au moins %1 personnes.</translation>
    </message>
    <message>
        <source>The practice-adjusted method needs the mean practice gain, or the means at both testings.</source>
        <translation>La méthode corrigée de l&apos;effet de pratique demande le gain moyen de pratique, ou les moyennes des deux passations.</translation>
    </message>
    <message>
        <source>The regression-based method needs the means at both testings.</source>
        <translation>La méthode fondée sur la régression demande les moyennes des deux passations.</translation>
    </message>
    <message>
        <source>The common metric must be a scale with a mean and a standard deviation: z, T, Wechsler IQ, NCE, CEEB or AGCT.</source>
        <translation>La métrique commune doit être une échelle avec une moyenne et un écart type&#xa0;: z, T, QI de Wechsler, NCE, CEEB ou AGCT.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Which score a message is about, before the message itself: &quot;Score B: T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Score A</source>
        <translation>Note A</translation>
    </message>
    <message>
        <source>Score B</source>
        <translation>Note B</translation>
    </message>
    <message>
        <source>First testing</source>
        <translation>Première passation</translation>
    </message>
    <message>
        <source>Second testing</source>
        <translation>Seconde passation</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionOptionsPanel</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Score c&amp;olumn:</source>
        <translation>C&amp;olonne des notes&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the scale</source>
        <translation>Choisir l&apos;échelle</translation>
    </message>
    <message>
        <source>Raw scores</source>
        <translation>Notes brutes</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>Éc&amp;helle&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal comm&amp;a, as in 1,5</source>
        <translation>Virgule &amp;décimale, comme dans 1,5</translation>
    </message>
    <message>
        <source>Read the scores and write the results with a decimal comma.</source>
        <translation>Lire les notes et écrire les résultats avec une virgule décimale.</translation>
    </message>
    <message>
        <source>Same mean and SD for &amp;every row</source>
        <translation>Même moyenne et même écart type pour &amp;chaque ligne</translation>
    </message>
    <message>
        <source>Mean and SD from co&amp;lumns of each row</source>
        <translation>Moyenne et écart type lus dans des co&amp;lonnes de chaque ligne</translation>
    </message>
    <message>
        <source>Mean for every row</source>
        <translation>Moyenne pour chaque ligne</translation>
    </message>
    <message>
        <source>SD for every row</source>
        <translation>Écart type pour chaque ligne</translation>
    </message>
    <message>
        <source>Column of the mean</source>
        <translation>Colonne de la moyenne</translation>
    </message>
    <message>
        <source>Column of the SD</source>
        <translation>Colonne de l&apos;écart type</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;D:</source>
        <translation>Écart &amp;type&#xa0;:</translation>
    </message>
    <message>
        <source>Mea&amp;n column:</source>
        <translation>Colonne de la moye&amp;nne&#xa0;:</translation>
    </message>
    <message>
        <source>SD col&amp;umn:</source>
        <translation>Colonne de l&apos;écart t&amp;ype&#xa0;:</translation>
    </message>
    <message>
        <source>Scales to &amp;write</source>
        <translation>Échelles à écri&amp;re</translation>
    </message>
    <message>
        <source>Class&amp;ic approximations</source>
        <translation>Approximations class&amp;iques</translation>
    </message>
    <message>
        <source>E&amp;xact normal curve</source>
        <translation>Loi normale e&amp;xacte</translation>
    </message>
    <message>
        <source>The Morvane window uses the classic approximations.</source>
        <translation>La fenêtre Morvane utilise les approximations classiques.</translation>
    </message>
    <message>
        <source>The file has no column to convert.</source>
        <translation>Le fichier n&apos;a aucune colonne à convertir.</translation>
    </message>
    <message>
        <source>Choose the scale the scores are on.</source>
        <translation>Choisissez l&apos;échelle des notes.</translation>
    </message>
    <message>
        <source>Type the mean of the raw scores as a number.</source>
        <translation>Saisissez la moyenne des notes brutes sous forme de nombre.</translation>
    </message>
    <message>
        <source>Type the SD of the raw scores as a number.</source>
        <translation>Saisissez l&apos;écart type des notes brutes sous forme de nombre.</translation>
    </message>
    <message>
        <source>The SD of the raw scores must be greater than 0.</source>
        <translation>L&apos;écart type des notes brutes doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Choose at least one scale to write.</source>
        <translation>Choisissez au moins une échelle à écrire.</translation>
    </message>
    <message>
        <source>Choose the column that holds the scores.</source>
        <translation>Choisissez la colonne des notes.</translation>
    </message>
</context>
<context>
    <name>morvane::ConversionReport</name>
    <message>
        <source>%1 has a header and no rows; %2 holds the header alone.</source>
        <translation>%1 a une ligne d&apos;en-tête et aucune ligne de données&#x202f;; %2 ne contient que l&apos;en-tête.</translation>
    </message>
    <message>
        <source>Every row is converted, in %1.</source>
        <translation>Toutes les lignes sont converties, dans %1.</translation>
    </message>
    <message>
        <source>Some rows could not be converted; the message column of %1 says why for each.</source>
        <translation>Certaines lignes n&apos;ont pas pu être converties&#x202f;; la colonne «&#xa0;message&#xa0;» de %1 en donne la raison pour chacune.</translation>
    </message>
    <message>
        <source>The conversion was cancelled; no file was written.</source>
        <translation>La conversion a été annulée&#x202f;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is empty: there is no header and nothing to convert.</source>
        <translation>%1 est vide&#xa0;: il n&apos;y a ni en-tête ni rien à convertir.</translation>
    </message>
    <message>
        <source>%1 cannot be converted: %2. No file was written.</source>
        <translation>%1 ne peut pas être converti&#xa0;: %2. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. No file was written.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Rows converted: %1</source>
        <translation>Lignes converties&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rows without a score, left empty: %1</source>
        <translation>Lignes sans note, laissées vides&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rows not converted: %1</source>
        <translation>Lignes non converties&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rows not converted and not listed here: %1</source>
        <translation>Lignes non converties et non listées ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rows not converted</source>
        <translation>Lignes non converties</translation>
    </message>
    <message>
        <source>Case %1: %2</source>
        <translation>Observation %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Observation %1: %2</source>
        <translation>Observation %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>morvane::ConvertFileDialog</name>
    <message>
        <source>Fields are separated by commas.</source>
        <translation>Les champs sont séparés par des virgules.</translation>
    </message>
    <message>
        <source>Fields are separated by semicolons.</source>
        <translation>Les champs sont séparés par des points-virgules.</translation>
    </message>
    <message>
        <source>Fields are separated by tabs.</source>
        <translation>Les champs sont séparés par des tabulations.</translation>
    </message>
    <message>
        <source>Fields are separated by “%1”.</source>
        <translation>Les champs sont séparés par «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file has a header and no rows.</source>
        <translation>Le fichier a une ligne d&apos;en-tête et aucune ligne de données.</translation>
    </message>
    <message>
        <source>Every row of the file is shown.</source>
        <translation>Toutes les lignes du fichier sont affichées.</translation>
    </message>
    <message>
        <source>This file is empty: there is no header and nothing to convert.</source>
        <translation>Ce fichier est vide&#xa0;: il n&apos;y a ni en-tête ni rien à convertir.</translation>
    </message>
    <message>
        <source>This file cannot be converted: %1.</source>
        <translation>Ce fichier ne peut pas être converti&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>Ce fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1-converted.%2</source>
        <comment>the name of a converted file</comment>
        <translation>%1-converti.%2</translation>
    </message>
    <message>
        <source>Convert File</source>
        <translation>Convertir un fichier</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File to convert</source>
        <translation>Fichier à convertir</translation>
    </message>
    <message>
        <source>Choose &amp;File…</source>
        <translation>Choisir un &amp;fichier…</translation>
    </message>
    <message>
        <source>First rows of the file</source>
        <translation>Premières lignes du fichier</translation>
    </message>
    <message>
        <source>&amp;Preview, by line of the file:</source>
        <translation>&amp;Aperçu, par ligne du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Open Folde&amp;r</source>
        <translation>Ou&amp;vrir le dossier</translation>
    </message>
    <message>
        <source>&amp;Convert…</source>
        <translation>Conv&amp;ertir…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This file cannot be opened: %1.</source>
        <translation>Ce fichier ne peut pas être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The converted file cannot replace the file it is converted from. Choose another name.</source>
        <translation>Le fichier converti ne peut pas remplacer le fichier d&apos;origine. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Rows done: %1</source>
        <translation>Lignes traitées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sheet to convert</source>
        <translation>Feuille à convertir</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>On&amp;glet du classeur&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln rows are shown.</source>
        <comment>The first row is shown.</comment>
        <translation>
            <numerusform>La première ligne est affichée.</numerusform>
            <numerusform>Les %Ln premières lignes sont affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
</context>
<context>
    <name>morvane::ConverterWindow</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>A standard-score converter by the Morvane authors</source>
        <translation>Un convertisseur de notes standardisées, par les auteurs de Morvane</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <extracomment>Shown when a result lay beyond its scale&apos;s range and is written at the limit, with a star. The box is 100 pixels wide and has room for two lines.</extracomment>
        <translation>* ramené à la limite de l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>morvane::DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>morvane::FieldTable</name>
    <message>
        <source>raw score</source>
        <extracomment>A caption under a score field of the converter form. Its box is 80 pixels wide (100 for the raw score&apos;s mean and sd). Use the field&apos;s usual short form where the full term is longer than the English caption: the type shrinks for every caption when one does not fit.</extracomment>
        <translation>note brute</translation>
    </message>
    <message>
        <source>raw score mean</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>raw score sd</source>
        <translation>écart type</translation>
    </message>
    <message>
        <source>z score</source>
        <translation>note z</translation>
    </message>
    <message>
        <source>T score</source>
        <translation>note T</translation>
    </message>
    <message>
        <source>Wechsler IQ</source>
        <translation>QI Wechsler</translation>
    </message>
    <message>
        <source>NCE score</source>
        <translation>note NCE</translation>
    </message>
    <message>
        <source>CEEB score</source>
        <translation>note CEEB</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>rang centile</translation>
    </message>
    <message>
        <source>AGCT score</source>
        <translation>note AGCT</translation>
    </message>
</context>
<context>
    <name>morvane::FileProblems</name>
    <message>
        <source>line 1: no column %1: the header has %2 column</source>
        <extracomment>A column asked for by number that the header does not have: %1 the number asked for, %2 how many columns the header has (1).</extracomment>
        <translation>ligne 1&#xa0;: pas de colonne %1&#xa0;: l&apos;en-tête a %2 colonne</translation>
    </message>
    <message>
        <source>line 1: no column %1: the header has %2 columns</source>
        <extracomment>The same with a header of any other number of columns.</extracomment>
        <translation>ligne 1&#xa0;: pas de colonne %1&#xa0;: l&apos;en-tête a %2 colonnes</translation>
    </message>
    <message>
        <source>line 1: no column &apos;%1&apos; in the header</source>
        <extracomment>A column asked for by name that the header does not have.</extracomment>
        <translation>ligne 1&#xa0;: pas de colonne &apos;%1&apos; dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>line 1: the column &apos;%1&apos; is not named after a scale, so the scale of its scores is not known</source>
        <translation>ligne 1&#xa0;: la colonne &apos;%1&apos; ne porte pas le nom d&apos;une échelle, l&apos;échelle de ses notes n&apos;est donc pas connue</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Where a problem with a file was found: %1 is the line number, %2 the problem.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field (a quote inside a quoted field is written &quot;&quot;)</source>
        <translation>du texte suit le guillemet fermant d&apos;un champ (un guillemet dans un champ entre guillemets s&apos;écrit &quot;&quot;)</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one (quote the whole field and write the quote as &quot;&quot;)</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet (mettez tout le champ entre guillemets et écrivez le guillemet &quot;&quot;)</translation>
    </message>
    <message>
        <source>the file ends inside the quoted field that starts on this line</source>
        <translation>le fichier se termine dans le champ entre guillemets qui commence sur cette ligne</translation>
    </message>
    <message>
        <source>not UTF-8 text (save the file as UTF-8)</source>
        <translation>texte qui n&apos;est pas en UTF-8 (enregistrez le fichier en UTF-8)</translation>
    </message>
    <message>
        <source>a NUL byte: this is a binary file, not CSV text</source>
        <translation>un octet NUL&#xa0;: c&apos;est un fichier binaire, pas du texte CSV</translation>
    </message>
    <message>
        <source>a record longer than %1, the most read as one row</source>
        <extracomment>%1 is a size, &quot;1 MiB&quot;.</extracomment>
        <translation>un enregistrement de plus de %1, le maximum lu comme une seule ligne</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file cannot be converted when it has no header at all.</extracomment>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is not %1 text</source>
        <extracomment>The file&apos;s bytes are not text in the encoding it is read in: %1 names it (&quot;UTF-16&quot;, &quot;Windows-1252&quot;).</extracomment>
        <translation>le fichier n&apos;est pas un texte %1</translation>
    </message>
    <message>
        <source>a character of the output cannot be written in %1</source>
        <extracomment>A character of the output that the file&apos;s encoding has no code for: %1 names the encoding.</extracomment>
        <translation>un caractère de la sortie ne peut pas être écrit en %1</translation>
    </message>
</context>
<context>
    <name>morvane::FileQuestions</name>
    <message>
        <source>Choose a File to Convert</source>
        <translation>Choisir un fichier à convertir</translation>
    </message>
    <message>
        <source>Save the Converted File</source>
        <translation>Enregistrer le fichier converti</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Classeurs OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>SPSS data files (*.sav *.zsav)</source>
        <translation>Fichiers de données SPSS (*.sav *.zsav)</translation>
    </message>
    <message>
        <source>Stata data files (*.dta)</source>
        <translation>Fichiers de données Stata (*.dta)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Score files (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</source>
        <translation>Fichiers de notes (*.csv *.tsv *.txt *.xlsx *.ods *.sav *.zsav *.dta)</translation>
    </message>
</context>
<context>
    <name>morvane::HelpText</name>
    <message>
        <source>Score</source>
        <extracomment>The heading of the description&apos;s table of scales.</extracomment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>Possible Range of Scores</source>
        <translation>Étendue possible</translation>
    </message>
    <message>
        <source>This program can calculate a variety of standard scores if given an obtained score and its distribution&apos;s mean and standard deviation. Alternatively, a variety of standard scores can be calculated from any other score. For an introduction to standard scores, see the encyclopedia article &quot;Standard score&quot;.</source>
        <translation>Ce programme calcule diverses notes standardisées à partir d&apos;une note obtenue, de la moyenne et de l&apos;écart type de sa distribution. Il peut aussi calculer diverses notes standardisées à partir de n&apos;importe quelle autre note. Pour une introduction aux notes standardisées, voir l&apos;article d&apos;encyclopédie «&#xa0;Cote Z (statistiques)&#xa0;».</translation>
    </message>
    <message>
        <source>The normal-probability and inverse-probability algorithms are formulas 7.1.28 and 26.2.23 of Abramowitz and Stegun&apos;s Handbook of Mathematical Functions (1964).</source>
        <translation>Les algorithmes de la loi normale et de son inverse sont les formules 7.1.28 et 26.2.23 du Handbook of Mathematical Functions d&apos;Abramowitz et Stegun (1964).</translation>
    </message>
    <message>
        <source>The standard scores and their means and standard deviations are:</source>
        <translation>Les notes standardisées, avec leurs moyennes et leurs écarts types&#xa0;:</translation>
    </message>
    <message>
        <source>Morvane, copyright © %1 %2. Morvane is free software: you may pass on copies of it, sell them and change it under the terms of the GNU General Public License, version 3 or any later version, as long as every copy carries this notice and that licence.</source>
        <extracomment>%1 is the year, %2 the authors (&quot;the Morvane authors&quot;). A faithful translation of the licence notice; the licence keeps its name, GNU General Public License.</extracomment>
        <translation>Morvane, copyright © %1 %2. Morvane est un logiciel libre&#xa0;: vous pouvez en transmettre des copies, les vendre et le modifier selon les termes de la GNU General Public License, version 3 ou toute version ultérieure, à condition que chaque copie soit accompagnée de cet avis et de cette licence.</translation>
    </message>
    <message>
        <source>To cite this program: %1 (%2). Morvane: a standard-score converter [Computer software]. The Morvane authors.</source>
        <extracomment>%1 is the authors (&quot;the Morvane authors&quot;), %2 the year.</extracomment>
        <translation>Pour citer ce programme&#xa0;: %1 (%2). Morvane: a standard-score converter [Morvane&#xa0;: un convertisseur de notes standardisées] [Logiciel]. The Morvane authors.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. Standard scores are only as sound as the test, the norms and the scores they come from. The program is meant to be used with professional care and judgment by users qualified to interpret test scores, who check its results before they rely on them. The user alone is responsible for any decision, report or recommendation based in whole or in part on the results of this program. In no event shall %1 be liable for any claim, damages or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the program or its use.</source>
        <extracomment>A faithful translation of the warranty disclaimer; %1 is the authors (&quot;the Morvane authors&quot;).</extracomment>
        <translation>Ce programme est fourni tel quel, sans garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, les garanties de qualité marchande, d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon. Les notes standardisées ne valent que ce que valent le test, les étalonnages et les notes dont elles proviennent. Le programme est destiné à être utilisé avec le soin et le jugement d&apos;un professionnel par des utilisateurs qualifiés pour interpréter des notes de test, qui vérifient ses résultats avant de s&apos;y fier. L&apos;utilisateur est seul responsable de toute décision, de tout rapport ou de toute recommandation fondés en tout ou en partie sur les résultats de ce programme. En aucun cas %1 ne pourront être tenus responsables d&apos;une réclamation, de dommages ou de toute autre responsabilité, que ce soit dans le cadre d&apos;une action contractuelle, délictuelle ou autre, découlant du programme ou de son utilisation, ou en lien avec ceux-ci.</translation>
    </message>
</context>
<context>
    <name>morvane::Menu</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menus and their items. &quot;&amp;&quot; marks the letter that opens an item with Alt (on a title) or by itself (in an open menu): within one menu, and among the menu titles, no two may share one.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Convertisseur</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>Score &amp;Profile</source>
        <translation>&amp;Profil des notes</translation>
    </message>
    <message>
        <source>&amp;About Morvane</source>
        <translation>À propos de &amp;Morvane</translation>
    </message>
    <message>
        <source>About Morvane</source>
        <translation>À propos de Morvane</translation>
    </message>
    <message>
        <source>&amp;Convert File…</source>
        <translation>&amp;Convertir un fichier…</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scores</source>
        <translation>Comparer des &amp;notes</translation>
    </message>
    <message>
        <source>&amp;New Case</source>
        <translation>&amp;Nouveau cas</translation>
    </message>
    <message>
        <source>&amp;Open Case…</source>
        <translation>&amp;Ouvrir un cas…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export Report…</source>
        <translation>E&amp;xporter le compte rendu…</translation>
    </message>
    <message>
        <source>Open No&amp;rms…</source>
        <translation>Ouvrir un éta&amp;lonnage…</translation>
    </message>
    <message>
        <source>&amp;Build Norms…</source>
        <translation>Cons&amp;truire un étalonnage…</translation>
    </message>
</context>
<context>
    <name>morvane::Messages</name>
    <message>
        <source>Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to other standard scores.</source>
        <translation>Remplissez les 3 champs de la note brute pour calculer les notes standardisées, ou saisissez 1 note standardisée pour la convertir dans les autres.</translation>
    </message>
    <message>
        <source>The raw score sd must be greater than 0.</source>
        <translation>L&apos;écart type des notes brutes doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Raw scores are too large to convert.</source>
        <translation>Les notes brutes sont trop grandes pour être converties.</translation>
    </message>
    <message>
        <source>%1 scores must range from %2 to %3.</source>
        <extracomment>%1 is the scale&apos;s name, %2 and %3 the ends of its range: &quot;T scores must range from 1 to 99.&quot;</extracomment>
        <translation>%1&#xa0;: la valeur doit être comprise entre %2 et %3.</translation>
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
        <translation>rankit</translation>
    </message>
    <message>
        <source>van der Waerden</source>
        <translation>van der Waerden</translation>
    </message>
    <message>
        <source>Norms: %1, group %2 (n = %3, %4 method); raw score %5.</source>
        <translation>Étalonnage&#xa0;: %1, groupe %2 (n = %3, méthode de %4)&#x202f;; note brute %5.</translation>
    </message>
    <message>
        <source>The percentile rank is the norm table&apos;s; every other scale comes from its z.</source>
        <translation>Le rang percentile est celui de la table d&apos;étalonnage&#x202f;; toutes les autres échelles découlent de son z.</translation>
    </message>
    <message>
        <source>Norms from a sample</source>
        <translation>Étalonnage d&apos;un échantillon</translation>
    </message>
    <message>
        <source>O&amp;pen Norms…</source>
        <translation>Ouvrir un &amp;étalonnage…</translation>
    </message>
    <message>
        <source>Norm group</source>
        <translation>Groupe d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The group of the sample whose norm table the raw score is read in</source>
        <translation>Le groupe de l&apos;échantillon dont la table d&apos;étalonnage sert à lire la note brute</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <extracomment>Shown in the group list until a group is chosen.</extracomment>
        <translation>Choisir un groupe</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Raw score through the norms</source>
        <translation>Note brute lue dans l’étalonnage</translation>
    </message>
    <message>
        <source>A raw score read in the chosen group&apos;s norm table; the profile then shows its scores</source>
        <translation>Une note brute lue dans la table d&apos;étalonnage du groupe choisi&#x202f;; le profil en montre alors les notes</translation>
    </message>
    <message>
        <source>R&amp;aw score:</source>
        <translation>Note &amp;brute&#xa0;:</translation>
    </message>
    <message>
        <source>No norms are open. Build them from a sample with File &gt; Build Norms…, or open a norms file.</source>
        <translation>Aucun étalonnage n&apos;est ouvert. Construisez-en un à partir d&apos;un échantillon avec Fichier &gt; Construire un étalonnage…, ou ouvrez un fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>%1 is not a raw score: type a number, such as 23.</source>
        <translation>%1 n&apos;est pas une note brute&#xa0;: saisissez un nombre, par exemple 23.</translation>
    </message>
    <message>
        <source>Choose the group whose norms the raw score %1 is to be read in.</source>
        <translation>Choisissez le groupe dont l&apos;étalonnage doit servir à lire la note brute %1.</translation>
    </message>
    <message>
        <source>The norms of group %1 have no raw score of %2: their table runs from %3 to %4. A score outside the sample&apos;s range is not estimated.</source>
        <translation>L&apos;étalonnage du groupe %1 ne contient pas de note brute %2&#xa0;: sa table va de %3 à %4. Une note hors de l&apos;étendue de l&apos;échantillon n&apos;est pas estimée.</translation>
    </message>
    <message>
        <source>The norm table of group %1 has no row for the raw score %2; type a raw score as the table lists it.</source>
        <translation>La table d&apos;étalonnage du groupe %1 n&apos;a pas de ligne pour la note brute %2&#x202f;; saisissez une note brute telle que la table la donne.</translation>
    </message>
    <message>
        <source>%1 (%2 method), groups: %3.</source>
        <translation>%1 (méthode de %2), groupes&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>morvane::NormsSample</name>
    <message>
        <source>the score &apos;%1&apos; is not a number</source>
        <translation>la note &apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the group is empty</source>
        <translation>le groupe est vide</translation>
    </message>
    <message>
        <source>the age is empty</source>
        <translation>l&apos;âge est vide</translation>
    </message>
    <message>
        <source>the age &apos;%1&apos; is not a number</source>
        <translation>l&apos;âge &apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the age %1 is outside the age bands, %2 to under %3</source>
        <translation>l&apos;âge %1 est hors des tranches d&apos;âge, de %2 à moins de %3</translation>
    </message>
    <message>
        <source>the row has fewer cells than the header</source>
        <translation>la ligne a moins de cellules que l&apos;en-tête</translation>
    </message>
    <message>
        <source>the row has more cells than the header</source>
        <translation>la ligne a plus de cellules que l&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>morvane::OpenedNorms</name>
    <message>
        <source>The norms file %1 could not be opened: %2.</source>
        <translation>Le fichier d&apos;étalonnage %1 n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 could not be read: %2.</source>
        <translation>Le fichier d&apos;étalonnage %1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The norms file %1 is damaged and cannot be used (%2).</source>
        <translation>Le fichier d&apos;étalonnage %1 est endommagé et inutilisable (%2).</translation>
    </message>
    <message>
        <source>%1 is not a norms file. Norms files are written by File &gt; Build Norms… or morvane-norms and end in .morvane-norms.</source>
        <translation>%1 n&apos;est pas un fichier d&apos;étalonnage. Ces fichiers sont écrits par Fichier &gt; Construire un étalonnage… ou morvane-norms et se terminent par .morvane-norms.</translation>
    </message>
    <message>
        <source>The norms file %1 was written by a newer version of Morvane (format %2); this version reads format %3. Use a newer Morvane, or build the norms again here.</source>
        <translation>Le fichier d&apos;étalonnage %1 a été écrit par une version plus récente de Morvane (format %2)&#x202f;; cette version lit le format %3. Utilisez une version plus récente de Morvane, ou reconstruisez l&apos;étalonnage ici.</translation>
    </message>
    <message>
        <source>The norms file %1 is incomplete: the field %2 is missing or wrong.</source>
        <translation>Le fichier d&apos;étalonnage %1 est incomplet&#xa0;: le champ %2 manque ou est erroné.</translation>
    </message>
    <message>
        <source>Open Norms</source>
        <translation>Ouvrir un étalonnage</translation>
    </message>
    <message>
        <source>Norms (*.morvane-norms);;All files (*)</source>
        <translation>Étalonnages (*.morvane-norms);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileColumnsPanel</name>
    <message>
        <source>Scaled score</source>
        <translation>Note standard</translation>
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
        <translation>Rang percentile, une décimale</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Niveau descriptif</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Reliabilit&amp;y and level:</source>
        <translation>Fidélité et nivea&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>Autour de la note vraie e&amp;stimée</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>Confidence level</source>
        <translation>Niveau de confiance</translation>
    </message>
    <message>
        <source>Type the test&apos;s reliability as a number between 0 and 1, as 0.92.</source>
        <translation>Saisissez la fidélité du test comme un nombre entre 0 et 1, par exemple 0,92.</translation>
    </message>
    <message>
        <source>From the score profile</source>
        <translation>Du profil des notes</translation>
    </message>
    <message>
        <source>Range la&amp;bels:</source>
        <translation>Li&amp;bellés des niveaux&#xa0;:</translation>
    </message>
    <message>
        <source>Confidence inter&amp;val for every scale</source>
        <translation>Intervalle de confiance pour cha&amp;que échelle</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileControls</name>
    <message>
        <source>AACN consensus labels</source>
        <translation>Libellés du consensus de l&apos;AACN</translation>
    </message>
    <message>
        <source>WISC-V labels</source>
        <translation>Libellés du WISC-V</translation>
    </message>
    <message>
        <source>Traditional Wechsler labels</source>
        <translation>Libellés traditionnels de Wechsler</translation>
    </message>
    <message>
        <source>Descriptive range</source>
        <translation>Niveau descriptif</translation>
    </message>
    <message>
        <source>&amp;Labels:</source>
        <translation>&amp;Libellés&#xa0;:</translation>
    </message>
    <message>
        <source>Confidence interval</source>
        <translation>Intervalle de confiance</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <extracomment>A hint inside the empty reliability field; %1 is &quot;0.95&quot; as the desktop writes decimals.</extracomment>
        <translation>p.&#xa0;ex. %1</translation>
    </message>
    <message>
        <source>&amp;Reliability:</source>
        <translation>F&amp;idélité&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Le&amp;vel:</source>
        <translation>Ni&amp;veau&#xa0;:</translation>
    </message>
    <message>
        <source>Around the estimated &amp;true score</source>
        <translation>Autour de la note vraie es&amp;timée</translation>
    </message>
    <message>
        <source>Centre the interval on r × z, allowing for regression to the mean</source>
        <translation>Centrer l&apos;intervalle sur r × z pour tenir compte de la régression vers la moyenne</translation>
    </message>
    <message>
        <source>Own scale</source>
        <translation>Échelle personnalisée</translation>
    </message>
    <message>
        <source>Own scale name</source>
        <translation>Nom de l&apos;échelle personnalisée</translation>
    </message>
    <message>
        <source>Own scale mean</source>
        <translation>Moyenne de l&apos;échelle personnalisée</translation>
    </message>
    <message>
        <source>Own scale SD</source>
        <translation>Écart type de l&apos;échelle personnalisée</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;om&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Mean:</source>
        <translation>&amp;Moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;SD:</source>
        <translation>É&amp;cart type&#xa0;:</translation>
    </message>
    <message>
        <source>Type the reliability as a number, such as %1.</source>
        <translation>Saisissez la fidélité sous forme de nombre, par exemple %1.</translation>
    </message>
    <message>
        <source>The reliability must be above 0 and below 1; no interval is shown.</source>
        <translation>La fidélité doit être supérieure à 0 et inférieure à 1&#x202f;; aucun intervalle n&apos;est affiché.</translation>
    </message>
    <message>
        <source>Type a mean and an SD as numbers to add the scale.</source>
        <translation>Saisissez une moyenne et un écart type numériques pour ajouter l&apos;échelle.</translation>
    </message>
    <message>
        <source>The SD must be above 0.</source>
        <translation>L&apos;écart type doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>e.g. WISC-V FSIQ</source>
        <extracomment>A hint inside the empty test name field.</extracomment>
        <translation>p.&#xa0;ex. WISC-V QIT</translation>
    </message>
    <message>
        <source>Remembered from an earlier session: is it this test&apos;s reliability?</source>
        <translation>Reprise d&apos;une session précédente&#xa0;: est-ce la fidélité de ce test&#x202f;?</translation>
    </message>
    <message>
        <source>C&amp;onfirm</source>
        <translation>Confi&amp;rmer</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test&#xa0;:</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileExport</name>
    <message>
        <source>Score profile</source>
        <translation>Profil des notes</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Pictures can be saved as PNG, SVG or PDF; end the file name with .png, .svg or .pdf.</source>
        <translation>Les images s&apos;enregistrent en PNG, SVG ou PDF&#x202f;; terminez le nom du fichier par .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF, picture (*.pdf)</source>
        <translation>PDF, figure seule (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, page with the table (*.pdf)</source>
        <translation>PDF, page avec le tableau (*.pdf)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfilePicture</name>
    <message>
        <source>%1 percentile</source>
        <extracomment>Under the score&apos;s name on the curve; %1 is the percentile rank as an ordinal, &quot;97.7th&quot;.</extracomment>
        <translation>rang percentile %1</translation>
    </message>
    <message>
        <source>Score at z = %1, %2, %3 range</source>
        <translation>Note à z = %1, %2, niveau %3</translation>
    </message>
    <message>
        <source>, %1 % confidence interval z = %2</source>
        <translation>, intervalle de confiance à %1&#x202f;% z = %2</translation>
    </message>
    <message>
        <source>%1 % CI %2 (r = %3)</source>
        <extracomment>Beside the interval&apos;s bracket: %1 the level, &quot;95&quot;; %2 the interval, &quot;121–133&quot;; %3 the reliability, &quot;.96&quot;.</extracomment>
        <translation>IC à %1&#x202f;%&#xa0;: %2 (r = %3)</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileTable</name>
    <message>
        <source>%1 % CI (true score)</source>
        <translation>IC à %1&#x202f;% (note vraie)</translation>
    </message>
    <message>
        <source>%1 % CI</source>
        <translation>IC à %1&#x202f;%</translation>
    </message>
    <message>
        <source>Interval around the estimated true score (r × z, r = %1): ±%2 standard errors of estimation, SD × √(r(1 − r)).</source>
        <translation>Intervalle autour de la note vraie estimée (r × z, r = %1)&#xa0;: ±%2 erreurs types d&apos;estimation, ET × √(r(1 − r)).</translation>
    </message>
    <message>
        <source>Interval around the obtained score (r = %1): ±%2 SEM, SEM = SD × √(1 − r).</source>
        <translation>Intervalle autour de la note observée (r = %1)&#xa0;: ±%2 ETM, ETM = ET × √(1 − r).</translation>
    </message>
    <message>
        <source>Scaled score</source>
        <extracomment>The scale with mean 10 and SD 3 of the Wechsler subtests.</extracomment>
        <translation>Note standard</translation>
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
        <translation>Échelle personnalisée</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 (mean %2, SD %3)</source>
        <translation>%1 (moyenne %2, ET %3)</translation>
    </message>
    <message>
        <source>Percentile rank</source>
        <translation>Rang percentile</translation>
    </message>
    <message>
        <source>Descriptive range (%1)</source>
        <translation>Niveau descriptif (%1)</translation>
    </message>
    <message>
        <source>Percentile ranks come from the exact normal curve; the Morvane window uses the classic approximations, which can differ in the last digit.</source>
        <translation>Les rangs percentiles proviennent de la loi normale exacte&#x202f;; la fenêtre Morvane utilise les approximations classiques, qui peuvent différer au dernier chiffre.</translation>
    </message>
    <message>
        <source>* held at the scale&apos;s limit</source>
        <translation>* ramené à la limite de l&apos;échelle</translation>
    </message>
    <message>
        <source>Range labels: %1</source>
        <translation>Libellés des niveaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Standard score</source>
        <extracomment>The scale with mean 100 and SD 15 when the score entered was not a Wechsler IQ.</extracomment>
        <translation>Note standardisée</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileView</name>
    <message>
        <source>Normal curve</source>
        <translation>Courbe normale</translation>
    </message>
</context>
<context>
    <name>morvane::ProfileWindow</name>
    <message>
        <source>Score Profile</source>
        <translation>Profil des notes</translation>
    </message>
    <message>
        <source>Convert a score in the Morvane window to see its profile.</source>
        <translation>Convertissez une note dans la fenêtre Morvane pour voir son profil.</translation>
    </message>
    <message>
        <source>Scores on every scale</source>
        <translation>Notes sur chaque échelle</translation>
    </message>
    <message>
        <source>Report sentence</source>
        <translation>Phrase pour le compte rendu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>There is no profile to save yet.</source>
        <translation>Il n&apos;y a pas encore de profil à enregistrer.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The name a saved picture is offered under; keep the ending .png.</extracomment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Score profile.png</source>
        <translation>Profil des notes.png</translation>
    </message>
    <message>
        <source>The reliability was remembered from an earlier session; confirm it beside the interval&apos;s settings if it is this test&apos;s.</source>
        <translation>La fidélité provient d&apos;une session précédente&#x202f;; confirmez-la dans les réglages de l&apos;intervalle si c&apos;est celle de ce test.</translation>
    </message>
</context>
<context>
    <name>morvane::Ranges</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>Two ends of a range: &quot;1 to 99&quot;, &quot;-6.99 to +6.99&quot;, &quot;average to high average&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>morvane::Release</name>
    <message>
        <source>the Morvane authors</source>
        <extracomment>The authors of the program, as they read inside a sentence: &quot;© 2026 the Morvane authors&quot;, &quot;In no event shall the Morvane authors be liable ...&quot;.</extracomment>
        <translation>les auteurs de Morvane</translation>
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
        <translation>au rang percentile %1</translation>
    </message>
    <message>
        <source>below the %1 percentile</source>
        <extracomment>Where a score below the lowest rank shown falls; %1 is &quot;0.1st&quot;.</extracomment>
        <translation>sous le rang percentile %1</translation>
    </message>
    <message>
        <source>above the %1 percentile</source>
        <extracomment>Where a score above the highest rank shown falls; %1 is &quot;99.9th&quot;.</extracomment>
        <translation>au-dessus du rang percentile %1</translation>
    </message>
    <message>
        <source>in the %1 range (%2)</source>
        <extracomment>%1 is the label of the descriptive range, &quot;exceptionally high&quot;; %2 the short name of its system, &quot;AACN&quot;.</extracomment>
        <translation>soit un niveau %1 (%2)</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>A score held at the top of its scale: &quot;199 or more&quot;.</extracomment>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>%1 or less</source>
        <extracomment>A score held at the bottom of its scale: &quot;1 or less&quot;.</extracomment>
        <translation>%1 ou moins</translation>
    </message>
    <message>
        <source>A z score of %1 falls %2, %3%4.</source>
        <extracomment>%1 the score, %2 where it falls (&quot;at the 97.7th percentile&quot;), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Une note z de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>A T score of %1 falls %2, %3%4.</source>
        <translation>Une note T de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>A Wechsler IQ of %1 falls %2, %3%4.</source>
        <translation>Un QI de Wechsler de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>An NCE of %1 falls %2, %3%4.</source>
        <translation>Une note NCE de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>A CEEB score of %1 falls %2, %3%4.</source>
        <translation>Une note CEEB de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>An AGCT score of %1 falls %2, %3%4.</source>
        <translation>Une note AGCT de %1 se situe %2, %3%4.</translation>
    </message>
    <message>
        <source>; %1 % CI %2 (r = %3)</source>
        <extracomment>The end of the sentence with a confidence interval: %1 is the level, &quot;95&quot;; %2 the interval, &quot;123–137&quot;; %3 the reliability it was computed with, &quot;.96&quot;.</extracomment>
        <translation>&#x202f;; IC à %1&#x202f;%&#xa0;: %2 (r = %3)</translation>
    </message>
    <message>
        <source>; %1 % CI %2 around the estimated true score (r = %3)</source>
        <extracomment>The same around the estimated true score.</extracomment>
        <translation>&#x202f;; IC à %1&#x202f;%&#xa0;: %2 autour de la note vraie estimée (r = %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The test&apos;s name before the sentence: %1 &quot;WISC-V FSIQ&quot;, %2 the sentence, &quot;A Wechsler IQ of 130 falls …&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A raw score of %1 (mean %2, SD %3) is a standard score of %4 and falls %5, %6%7.</source>
        <extracomment>%1 the raw score, %2 its mean, %3 its SD, %4 the standard score (mean 100, SD 15), %5 where it falls (&quot;at the 97.7th percentile&quot;), %6 the range (&quot;in the average range (AACN)&quot;), %7 the interval or nothing.</extracomment>
        <translation>Une note brute de %1 (moyenne %2, ET %3) correspond à une note standardisée de %4 et se situe %5, %6%7.</translation>
    </message>
    <message>
        <source>A percentile rank of %1 is a standard score of %2, %3%4.</source>
        <extracomment>%1 the percentile rank entered, %2 the standard score (mean 100, SD 15), %3 the range, %4 the interval or nothing.</extracomment>
        <translation>Un rang percentile de %1 correspond à une note standardisée de %2, %3%4.</translation>
    </message>
</context>
<context>
    <name>morvane::RowMessages</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <extracomment>A cell that should hold a number: %1 is the cell, shortened when long.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The row has %1 column; the score is in column %2.</source>
        <extracomment>A row too short to have the column of its score: %1 its columns (1), %2 the score&apos;s column.</extracomment>
        <translation>La ligne a %1 colonne&#x202f;; la note est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the score is in column %2.</source>
        <translation>La ligne a %1 colonnes&#x202f;; la note est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the mean is in column %2.</source>
        <translation>La ligne a %1 colonne&#x202f;; la moyenne est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the mean is in column %2.</source>
        <translation>La ligne a %1 colonnes&#x202f;; la moyenne est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The row has %1 column; the sd is in column %2.</source>
        <translation>La ligne a %1 colonne&#x202f;; l&apos;écart type est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the sd is in column %2.</source>
        <translation>La ligne a %1 colonnes&#x202f;; l&apos;écart type est dans la colonne %2.</translation>
    </message>
    <message>
        <source>The raw score mean is empty.</source>
        <translation>La moyenne de la note brute est vide.</translation>
    </message>
    <message>
        <source>The raw score sd is empty.</source>
        <translation>L&apos;écart type de la note brute est vide.</translation>
    </message>
    <message>
        <source>The row has %1 columns; the header has %2.</source>
        <extracomment>A row with more cells than the header has names: %1 its columns, %2 the header&apos;s.</extracomment>
        <translation>La ligne a %1 colonnes&#x202f;; l&apos;en-tête en a %2.</translation>
    </message>
    <message>
        <source>A percentile rank must be greater than 0 and less than 100.</source>
        <extracomment>A percentile rank with decimals (0.5, 99.9) outside what it can be.</extracomment>
        <translation>Un rang percentile doit être supérieur à 0 et inférieur à 100.</translation>
    </message>
    <message>
        <source>The group is empty.</source>
        <extracomment>Converting through norms from a sample, a row whose group cell is empty.</extracomment>
        <translation>Le groupe est vide.</translation>
    </message>
    <message>
        <source>The norms have no group &quot;%1&quot;.</source>
        <extracomment>A group the norms do not have: %1 the group, shortened when long.</extracomment>
        <translation>Les normes n&apos;ont pas de groupe «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The raw score %1 is not in the norms of group &quot;%2&quot; (%3 to %4).</source>
        <extracomment>A raw score the group&apos;s norm table has no row for: %1 the score, %2 the group, %3 and %4 the lowest and the highest raw score of the table.</extracomment>
        <translation>La note brute %1 n&apos;est pas dans les normes du groupe «&#xa0;%2&#xa0;» (%3 à %4).</translation>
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
        <translation>QI de Wechsler</translation>
    </message>
    <message>
        <source>NCE</source>
        <translation>NCE</translation>
    </message>
    <message>
        <source>Normal Curve Equivalent</source>
        <extracomment>The long name of the NCE scale, in the description&apos;s table of scales.</extracomment>
        <translation>Équivalent de courbe normale</translation>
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
        <translation>Rang percentile</translation>
    </message>
    <message>
        <source>percentile rank</source>
        <extracomment>In the description&apos;s table of scales.</extracomment>
        <translation>rang percentile</translation>
    </message>
</context>
<context>
    <name>morvane::SpokenResult</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The input and then the other scales: &quot;Wechsler IQ 130: z +2.0, T 70, NCE 92, ...&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Raw score %1 (mean %2, sd %3)</source>
        <extracomment>How a screen reader names a raw score with its distribution.</extracomment>
        <translation>Note brute %1 (moyenne %2, écart type %3)</translation>
    </message>
    <message>
        <source>%1 (held at the scale&apos;s limit)</source>
        <extracomment>A result beyond its scale&apos;s range, said instead of the star the field shows: &quot;NCE 99 (held ...)&quot;.</extracomment>
        <translation>%1 (ramené à la limite de l&apos;échelle)</translation>
    </message>
    <message>
        <source>percentile</source>
        <extracomment>The percentile rank&apos;s name inside the spoken line, where the other scales&apos; names read as they are.</extracomment>
        <translation>rang percentile</translation>
    </message>
</context>
<context>
    <name>morvane::TableProblems</name>
    <message>
        <source>the file is not an .%1 workbook (a renamed file?): %2</source>
        <translation>le fichier n&apos;est pas un classeur .%1 (un fichier renommé&#xa0;?)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the workbook is password-protected (or an old .xls file); save it as .xlsx without a password</source>
        <translation>le classeur est protégé par un mot de passe (ou c&apos;est un ancien fichier .xls)&#xa0;; enregistrez-le en .xlsx sans mot de passe</translation>
    </message>
    <message>
        <source>the workbook is damaged: %1</source>
        <translation>le classeur est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the workbook has no sheet &apos;%1&apos;; its sheets: %2</source>
        <translation>le classeur n&apos;a pas de feuille &apos;%1&apos;&#xa0;; ses feuilles&#xa0;: %2</translation>
    </message>
    <message>
        <source>the sheet is too large to read (more than %1 MB unpacked)</source>
        <translation>la feuille est trop grande pour être lue (plus de %1 Mo décompressée)</translation>
    </message>
    <message>
        <source>the file cannot be read as an .%1 file: %2</source>
        <translation>le fichier ne peut pas être lu comme fichier .%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is in a newer .%1 version than this program reads; save it in an older version</source>
        <translation>le fichier est dans une version de .%1 plus récente que celles que ce programme lit&#xa0;; enregistrez-le dans une version plus ancienne</translation>
    </message>
</context>
<context>
    <name>morvane::WechslerLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The traditional Wechsler labels (WAIS-IV); use those of its published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>très faible</translation>
    </message>
    <message>
        <source>borderline</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>moyen faible</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>moyen fort</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>supérieur</translation>
    </message>
    <message>
        <source>very superior</source>
        <translation>très supérieur</translation>
    </message>
</context>
<context>
    <name>morvane::WiscVLabels</name>
    <message>
        <source>extremely low</source>
        <extracomment>The WISC-V manual&apos;s labels; use those of the WISC-V&apos;s published translation, from the lowest band up, in lower case as they read inside a sentence: &quot;in the %1 range&quot;.</extracomment>
        <translation>très faible</translation>
    </message>
    <message>
        <source>very low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>low average</source>
        <translation>moyen faible</translation>
    </message>
    <message>
        <source>average</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>high average</source>
        <translation>moyen fort</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>extremely high</source>
        <translation>très élevé</translation>
    </message>
</context>
</TS>
