/*
 * Reads a semicolon-separated tax table into typed items. The bytes are decoded, split into lines,
 * and the first non-blank line is taken as the header, from which the position of each required
 * column is found by name. Every later non-blank line is split the same way and converted field by
 * field. The first bad value throws an error naming its line, so the caller gets a complete table
 * or none. The file variant checks the size, reads the bytes and passes them on.
 */
#include "platform/fxutil/leitor_ibpt.h"

#include "platform/fxutil/windows1252.h"

#include <QFile>
#include <QStringList>

namespace platform::fxutil {

namespace {

using platform::base::Currency;

// Must stay in the order of Coluna, whose values index this array. Names are compared without
// regard to case or outer blanks.
const char* const kColunas[] = {"codigo",
                                "ex",
                                "tipo",
                                "descricao",
                                "nacionalfederal",
                                "importadosfederal",
                                "estadual",
                                "municipal",
                                "vigenciainicio",
                                "vigenciafim",
                                "chave",
                                "versao",
                                "fonte"};
enum Coluna {
    cCodigo,
    cEx,
    cTipo,
    cDescricao,
    cNacional,
    cImportados,
    cEstadual,
    cMunicipal,
    cInicio,
    cFim,
    cChave,
    cVersao,
    cFonte,
    // The number of columns, so it has to remain last: it sizes the position array and ends the
    // header search.
    cTotal
};

// Marked noreturn because the callers go on without a return or else after it.
[[noreturn]] void Falhar(const QString& texto) {
    throw ErroLeituraIBPT(texto.toStdString());
}

// Splits a line at ";", honouring double-quoted fields ("" inside is one quote).
QStringList Separar(const QString& linha, bool& ok) {
    QStringList campos;
    QString atual;
    bool aspas = false;
    ok = true;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (aspas) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, "" adds one quote and skips the second: "a""b";c gives the fields
                // a"b and c. A single quote ends the quoted part.
                if (i + 1 < linha.size() && linha.at(i + 1) == QLatin1Char('"')) {
                    atual += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                atual += c;
            }
        } else if (c == QLatin1Char('"') && atual.trimmed().isEmpty()) {
            // A quote opens a quoted field if just blanks precede it, and those blanks are
            // dropped. After other text, as in 10" x, the quote is kept as a character.
            atual.clear();
            aspas = true;
        } else if (c == QLatin1Char(';')) {
            campos << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (aspas)
        ok = false;
    // The last field has no ";" after it, so it is added here; a line that ends in ";" therefore
    // yields a final empty field.
    campos << atual;
    return campos;
}

// The UTF-8 mark at the start decides the encoding and is removed, or it would become part of the
// first column name. Without it the bytes are read as Windows-1252.
QString Decodificar(const QByteArray& conteudo) {
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    if (conteudo.startsWith(bom))
        return QString::fromUtf8(conteudo.mid(3));
    return DeWindows1252(conteudo);
}

}  // namespace

TTabelaIBPT LerTabelaIBPT(const QByteArray& Conteudo) {
    if (Conteudo.size() > kTamanhoMaximoIBPT)
        Falhar(QString::fromUtf8("O arquivo IBPT excede o tamanho permitido (%1 MB).")
                   .arg(kTamanhoMaximoIBPT / (1024 * 1024)));
    // Lines are cut before quotes are looked at, so a quoted field cannot span two lines: its
    // first part fails as an unclosed quote. The "\r" of Windows line ends is removed later, line
    // by line.
    const QStringList linhas = Decodificar(Conteudo).split(QLatin1Char('\n'));
    int primeira = 0;
    while (primeira < linhas.size() && linhas.at(primeira).trimmed().isEmpty())
        ++primeira;
    if (primeira >= linhas.size())
        Falhar(QString::fromUtf8("O arquivo IBPT está vazio."));
    bool ok = true;
    QStringList cabecalho = Separar(QString(linhas.at(primeira)).remove(QLatin1Char('\r')), ok);
    int posicao[cTotal];
    QStringList faltam;
    for (int c = 0; c < cTotal; ++c) {
        posicao[c] = -1;
        for (int i = 0; i < cabecalho.size(); ++i)
            if (cabecalho.at(i).trimmed().compare(QLatin1String(kColunas[c]),
                                                  Qt::CaseInsensitive) == 0) {
                // Columns may come in any order and unknown ones are ignored; if a name is
                // repeated, the first one counts.
                posicao[c] = i;
                break;
            }
        if (posicao[c] < 0)
            faltam << QStringLiteral("\"%1\"").arg(QLatin1String(kColunas[c]));
    }
    // Every missing column is named, so that one look at the message explains the header.
    if (faltam.size() == 1)
        Falhar(QString::fromUtf8("A coluna %1 não consta no arquivo IBPT.").arg(faltam.first()));
    if (!faltam.isEmpty())
        Falhar(QString::fromUtf8("As colunas %1 não constam no arquivo IBPT.")
                   .arg(faltam.join(QStringLiteral(", "))));
    TTabelaIBPT tabela;
    for (int n = primeira + 1; n < linhas.size(); ++n) {
        const QString linha = QString(linhas.at(n)).remove(QLatin1Char('\r'));
        if (linha.trimmed().isEmpty())
            continue;
        // n starts at zero and also counts blank lines, so n + 1 is the line number a text editor
        // shows.
        const QString onde = QString::fromUtf8("Linha %1 do arquivo IBPT inválida: ").arg(n + 1);
        const QStringList campos = Separar(linha, ok);
        if (!ok)
            Falhar(onde + QString::fromUtf8("aspas não fechadas."));
        // The positions were found in the header, so a line at least as long keeps the lookups
        // below within range. Extra fields are accepted.
        if (campos.size() < cabecalho.size())
            Falhar(onde + QString::fromUtf8("faltam colunas."));
        auto campo = [&](int c) { return campos.at(posicao[c]).trimmed(); };
        TItemIBPT item;
        item.Codigo = campo(cCodigo);
        for (QChar ch : item.Codigo)
            if (!ch.isDigit())
                Falhar(onde + QString::fromUtf8("código \"%1\".").arg(item.Codigo));
        // The loop above has nothing to refuse in an empty code, hence the separate test.
        if (item.Codigo.isEmpty())
            Falhar(onde + QString::fromUtf8("código vazio."));
        // Taken as text without a check, so it may be empty.
        item.Excecao = campo(cEx);
        bool tipoOk = false;
        item.Tipo = campo(cTipo).toInt(&tipoOk);
        if (!tipoOk)
            Falhar(onde + QString::fromUtf8("tipo \"%1\".").arg(campo(cTipo)));
        item.Descricao = campo(cDescricao);
        const struct {
            int coluna;
            Currency* destino;
        } percentuais[] = {{cNacional, &item.NacionalFederal},
                           {cImportados, &item.ImportadosFederal},
                           {cEstadual, &item.Estadual},
                           {cMunicipal, &item.Municipal}};
        for (const auto& p : percentuais) {
            const std::optional<Currency> v = Currency::Parse(campo(p.coluna));
            // Zero is accepted; text that does not parse and negative values are refused.
            if (!v || *v < Currency())
                Falhar(onde + QString::fromUtf8("percentual \"%1\" em %2.")
                                  .arg(campo(p.coluna), QLatin1String(kColunas[p.coluna])));
            *p.destino = *v;
        }
        for (const auto& [coluna, destino] :
             {std::pair{cInicio, &item.VigenciaInicio}, std::pair{cFim, &item.VigenciaFim}}) {
            *destino = QDate::fromString(campo(coluna), QStringLiteral("dd/MM/yyyy"));
            // fromString gives an invalid date for a wrong format and for days that do not exist,
            // such as 31/02/2024.
            if (!destino->isValid())
                Falhar(onde + QString::fromUtf8("data \"%1\" em %2.")
                                  .arg(campo(coluna), QLatin1String(kColunas[coluna])));
        }
        item.Chave = campo(cChave);
        item.Versao = campo(cVersao);
        item.Fonte = campo(cFonte);
        // The table's own validity, key, version and source come from the first item; later lines
        // are not compared with it.
        if (tabela.Itens.isEmpty()) {
            tabela.VigenciaInicio = item.VigenciaInicio;
            tabela.VigenciaFim = item.VigenciaFim;
            tabela.Chave = item.Chave;
            tabela.Versao = item.Versao;
            tabela.Fonte = item.Fonte;
        }
        tabela.Itens << item;
    }
    // A file with a header and no data lines gives an empty table, not an error.
    return tabela;
}

TTabelaIBPT LerArquivoIBPT(const QString& Caminho) {
    QFile f(Caminho);
    if (!f.open(QIODevice::ReadOnly))
        Falhar(QString::fromUtf8("Não foi possível abrir o arquivo IBPT \"%1\".").arg(Caminho));
    if (f.size() > kTamanhoMaximoIBPT)
        Falhar(QString::fromUtf8("O arquivo IBPT excede o tamanho permitido (%1 MB).")
                   .arg(kTamanhoMaximoIBPT / (1024 * 1024)));
    // Asks for one byte above the limit, so a file that holds more than size() reported still
    // exceeds it and is refused by LerTabelaIBPT instead of being cut short unnoticed.
    return LerTabelaIBPT(f.read(kTamanhoMaximoIBPT + 1));
}

}  // namespace platform::fxutil
