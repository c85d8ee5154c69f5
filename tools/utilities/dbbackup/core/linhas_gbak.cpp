/*
 * Translates the verbose lines of the backup service through a fixed table of English patterns and
 * Portuguese texts. The table is compiled into regular expressions once, on first use, and every
 * later line walks it from the top: a cheap comparison of the start rules rows out, then the whole
 * phrase must match. The first matching row gives the text, into which the captured names and
 * numbers are put. A line that finds no row goes back untouched, so a new phrase of the service
 * costs only its translation.
 */
#include "tools/utilities/dbbackup/core/linhas_gbak.h"

#include <QRegularExpression>
#include <vector>

namespace tools::dbbackup {

namespace {

// The backup service's verbose phrases: a literal start that rules out the row cheaply (a
// backup prints tens of thousands of lines), the whole phrase, and its Portuguese with the
// phrase's names and numbers as %1, %2. A phrase that is the start of another follows it.
struct TFraseGbak {
    // Compared as plain, case-sensitive text. An empty start lets the row through for every line,
    // which the "records written" phrase needs because it begins with a number.
    const char* inicio;
    // A regular expression written without its anchors, which Frases adds. Literal dots must be
    // escaped, and it may have at most two capture groups, since the translation fills no more.
    const char* ingles;
    // Must have as many markers as the pattern has groups: %1 takes the first group and %2 the
    // second.
    const char* portugues;
};

// Order matters, because the first match wins. With "writing trigger (.+)" above "writing trigger
// messages", the latter would come out as "gravando o gatilho messages". Plurals such as "writing
// tables" cannot be taken by "writing table (.+)", which asks for a blank after "table".
const TFraseGbak kFrases[] = {
    {"writing privilege", "writing privilege for user (.+)", "gravando privilégio do usuário %1"},
    {"writing domain", "writing domains", "gravando os domínios"},
    {"writing domain", "writing domain (.+)", "gravando o domínio %1"},
    {"writing column", "writing column (.+)", "gravando a coluna %1"},
    {"writing parameter", "writing parameter (.+) for stored procedure",
     "gravando o parâmetro %1 do procedimento"},
    {"writing constraint", "writing constraint (.+)", "gravando a restrição %1"},
    {"writing index", "writing indexes", "gravando os índices"},
    {"writing index", "writing index (.+)", "gravando o índice %1"},
    {"writing data", "writing data for table (.+)", "gravando os dados da tabela %1"},
    {"writing table", "writing tables", "gravando as tabelas"},
    {"writing table", "writing table constraints", "gravando as restrições das tabelas"},
    {"writing table", "writing table (.+)", "gravando a tabela %1"},
    {"writing trigger", "writing triggers", "gravando os gatilhos"},
    {"writing trigger", "writing trigger messages", "gravando as mensagens dos gatilhos"},
    {"writing trigger", "writing trigger (.+)", "gravando o gatilho %1"},
    {"writing stored", "writing stored procedures", "gravando os procedimentos"},
    {"writing stored", "writing stored procedure (.+)", "gravando o procedimento %1"},
    {"writing generator", "writing generators", "gravando os geradores"},
    {"writing generator", "writing generator (.+) value (-?\\d+)",
     "gravando o gerador %1 com o valor %2"},
    {"writing id generators", "writing id generators", "gravando os geradores"},
    {"writing view", "writing views", "gravando as visões"},
    {"writing view", "writing view (.+)", "gravando a visão %1"},
    {"writing argument", "writing argument for function (.+)", "gravando o argumento da função %1"},
    {"writing exception", "writing exceptions", "gravando as exceções"},
    {"writing exception", "writing exception (.+)", "gravando a exceção %1"},
    {"writing function", "writing functions", "gravando as funções"},
    {"writing function", "writing function (.+)", "gravando a função %1"},
    {"writing type", "writing types", "gravando os tipos"},
    {"writing type", "writing type (.+)", "gravando o tipo %1"},
    {"writing package", "writing packages", "gravando os pacotes"},
    {"writing package", "writing package (.+)", "gravando o pacote %1"},
    {"writing filter", "writing filters", "gravando os filtros"},
    {"writing filter", "writing filter (.+)", "gravando o filtro %1"},
    {"writing collation", "writing collations", "gravando as ordenações"},
    {"writing collation", "writing collation (.+)", "gravando a ordenação %1"},
    {"writing character", "writing character sets", "gravando os conjuntos de caracteres"},
    {"writing check", "writing check constraints", "gravando as restrições de verificação"},
    {"writing referential", "writing referential constraints",
     "gravando as restrições referenciais"},
    {"writing names", "writing names mapping", "gravando o mapeamento de nomes"},
    {"writing names", "writing names mapping (.+)", "gravando o mapeamento de nomes %1"},
    {"writing security", "writing security classes", "gravando as classes de segurança"},
    {"writing shadow", "writing shadow files", "gravando os arquivos de sombra"},
    {"writing SQL", "writing SQL roles", "gravando os papéis SQL"},
    {"writing SQL", "writing SQL role (.+)", "gravando o papel SQL %1"},
    {"", "(\\d+) records written", "%1 registros gravados"},
    {"closing", "closing file, committing, and finishing\\. (\\d+) bytes written",
     "fechando o arquivo, confirmando e finalizando. %1 bytes gravados"},
    {"creating", "creating file (.+)", "criando o arquivo %1"},
    {"database", "database (.+) has a page size of (\\d+) bytes\\.",
     "o banco de dados %1 tem páginas de %2 bytes."},
    {"readied", "readied database (.+) for backup", "banco de dados %1 preparado para o backup"},
    {"starting", "starting transaction", "iniciando a transação"},
};

struct TFraseCompilada {
    QString inicio;
    QRegularExpression ingles;
    QString portugues;
};

const std::vector<TFraseCompilada>& Frases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the patterns are not compiled again for each line.
    static const std::vector<TFraseCompilada> frases = [] {
        std::vector<TFraseCompilada> v;
        for (const TFraseGbak& f : kFrases) {
            // The anchors make the pattern cover the whole phrase: "writing tablesX" fits neither
            // "writing tables" nor "writing table (.+)".
            QRegularExpression re(QStringLiteral("^") + QString::fromUtf8(f.ingles) +
                                  QStringLiteral("$"));
            // Compiles the pattern now, not during the first matches.
            re.optimize();
            v.push_back({QString::fromUtf8(f.inicio), re, QString::fromUtf8(f.portugues)});
        }
        return v;
    }();
    return frases;
}

}  // namespace

// Takes the line apart into prefix, indentation and phrase, translates the phrase and puts the
// three together again. For "gbak:   writing table TBCLIENTE " the phrase is "writing table
// TBCLIENTE"; the rows for "writing tables" and "writing table constraints" pass the start but
// fail the pattern, and the next one captures TBCLIENTE.
QString TraduzirLinhaGbak(const QString& linha) {
    static const QString kPrefixo = QStringLiteral("gbak:");
    if (!linha.startsWith(kPrefixo))
        return linha;
    int i = kPrefixo.size();
    while (i < linha.size() && linha.at(i) == QLatin1Char(' '))
        ++i;
    // In "gbak:   writing" the loop stops at i = 8, so the indentation is the 3 characters from
    // position 5.
    const QString recuo = linha.mid(kPrefixo.size(), i - kPrefixo.size());
    QString frase = linha.mid(i);
    // The service ends its lines with a blank. Left in place it would keep fixed phrases from
    // matching and would become part of a name captured at the end.
    while (frase.endsWith(QLatin1Char(' ')))
        frase.chop(1);
    for (const TFraseCompilada& f : Frases()) {
        if (!frase.startsWith(f.inicio))
            continue;
        const QRegularExpressionMatch m = f.ingles.match(frase);
        // Several rows share a start, so a pattern that fails only moves on to the next row.
        if (!m.hasMatch())
            continue;
        // One pass over the markers, so that a name holding "%2" stays as it is.
        const int grupos = f.ingles.captureCount();
        const QString texto = grupos == 0   ? f.portugues
                              : grupos == 1 ? f.portugues.arg(m.captured(1))
                                            : f.portugues.arg(m.captured(1), m.captured(2));
        return kPrefixo + recuo + texto;
    }
    // The original line and not `frase`, so an unknown phrase keeps its trailing blanks too.
    return linha;
}

}  // namespace tools::dbbackup
