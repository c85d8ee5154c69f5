// The mirror of a note with every column at its widest (the values an NF-e can carry), saved
// as PDF and read back with pdftotext: each header and each value stands whole and apart from
// its neighbours, and a zero amount does not run into the PIS situation beside it.
#include "invoicing/telas/ui/frm_previa_espelho_nfsaida.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"

namespace invoicing {
namespace {

// A regular expression of the texts in order, each apart from the next by white space.
QString EmOrdem(const QStringList& textos) {
    // Each text is escaped so that the dots, the comma and the percent sign in "ALIQ.%" or "0,00"
    // match only themselves.
    QStringList partes;
    for (const QString& t : textos)
        partes << QRegularExpression::escape(t);
    // Anchored at both ends, so text left over on the line fails too. The separator needs at least
    // one white space: "0,00 49" matches the list {"0,00", "49"}, while "0,0049" does not.
    return QStringLiteral("^\\s*") + partes.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$");
}

// The line of the text that holds the marker, or an empty one.
QString Linha(const QStringList& linhas, const QString& marcador, int depois = 0) {
    // The first line with the marker wins, and depois counts lines down from it. The bound keeps i
    // + depois inside the list, so a marker too close to the end counts as not found.
    for (qsizetype i = 0; i + depois < linhas.size(); ++i)
        if (linhas[i].contains(marcador))
            return linhas[i + depois];
    // An empty line cannot match a non-empty list of texts, so a missing marker turns into a
    // failed expectation.
    return QString();
}

TEST(FrmPreviaEspelhoNFSaida, EveryColumnAtItsWidestStandsApart) {
    platform::report::testing::EnsureApplication();
    // Currency keeps four decimals in its raw integer: 99999999999999900 / 10000 =
    // 9999999999999.99, the text expected below as m.
    const Currency valor = Currency::FromRaw(99999999999999900);
    TDadosEspelhoNFSaida d;
    d.Nota.Numero = 999999999;
    d.Nota.Serie = 999;
    for (Currency* c : {&d.Nota.BaseICMS, &d.Nota.BaseST, &d.Nota.Desconto, &d.Nota.Despesa,
                        &d.Nota.Frete, &d.Nota.ICMS, &d.Nota.IPI, &d.Nota.Total,
                        &d.Nota.ValorProdutos, &d.Nota.Seguro, &d.Nota.ICMSST})
        *c = valor;
    TItemEspelhoNFSaida largo;
    largo.Codigo = 2147483647;
    // M is among the widest letters of a proportional font, so a hundred of them test the
    // description column harder than ordinary text of that length.
    largo.Descricao = QString(100, QLatin1Char('M'));
    largo.NCM = QStringLiteral("999999999999");
    largo.CFOP = QStringLiteral("9999");
    largo.Unidade = QStringLiteral("MMM");
    largo.Quantidade = 99999999999.99;
    // Two digits shorter than valor: 999999999999900 / 10000 = 99999999999.99, the same number as
    // the quantity, so both are expected as o.
    largo.ValorUnitario = Currency::FromRaw(999999999999900);
    for (Currency* c : {&largo.Desconto, &largo.Total, &largo.BaseICMS, &largo.ICMS, &largo.BaseST,
                        &largo.ICMSST, &largo.Frete, &largo.Seguro, &largo.Despesas, &largo.IPI})
        *c = valor;
    largo.Aliquota = 999.99;
    // The two situations differ, so PIS and COFINS printed in each other's place would fail.
    largo.SituacaoPIS = QStringLiteral("98");
    largo.SituacaoCOFINS = QStringLiteral("97");
    // The line the shop met: no other expenses beside the PIS situation 49.
    TItemEspelhoNFSaida zerado;
    // The amounts are not set here; each one is expected to print as 0,00.
    zerado.Codigo = 1;
    zerado.Descricao = QStringLiteral("CADEIRA");
    zerado.SituacaoPIS = QStringLiteral("49");
    zerado.SituacaoCOFINS = QStringLiteral("49");
    d.Itens = {largo, zerado};

    const framework::TRelatorioPtr r = TdmRelatorioEspelhoNFSaida().Carregar(d);
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("espelho.pdf"));
    platform::report::ExportPdf(p, arquivo);
    // Blank lines stay in the list, and the offsets given to Linha count them.
    const QStringList linhas = platform::report::testing::PdfText(arquivo).split('\n');
    ASSERT_GT(linhas.size(), 10);
    const QString texto = linhas.join('\n');

    const QString m = QStringLiteral("9.999.999.999.999,99"),
                  o = QStringLiteral("99.999.999.999,99");
    // An item takes two printed lines: code to quantity, then the amounts right below. The second
    // line has no text of its own to search for, so it is reached from the code or description
    // with depois = 1.
    const struct {
        QString marcador;
        int depois;
        QStringList textos;
    } casos[] = {
        {QString::fromUtf8("DESCRIÇÃO DO PRODUTO"),
         0,
         {QString::fromUtf8("CÓDIGO"), QString::fromUtf8("DESCRIÇÃO DO PRODUTO"),
          QStringLiteral("NCM/SH"), QStringLiteral("CFOP"), QStringLiteral("UNID."),
          QStringLiteral("QTDE.")}},
        {QString::fromUtf8("VLR. UNITÁRIO"),
         0,
         {QString::fromUtf8("VLR. UNITÁRIO"), QStringLiteral("VLR. DESCONTO"),
          QStringLiteral("VLR. TOTAL"), QStringLiteral("VLR. BASE ICMS"),
          QStringLiteral("VLR. ICMS"), QStringLiteral("ALIQ.%"),
          QStringLiteral("VLR. BASE ICMS ST"), QStringLiteral("VLR. ICMS ST"),
          QStringLiteral("FRETE"), QStringLiteral("SEGURO"), QStringLiteral("DESP.ACESS."),
          QStringLiteral("CST PIS"), QStringLiteral("CST COFINS"), QStringLiteral("VLR. IPI")}},
        {QStringLiteral("2147483647"),
         0,
         {QStringLiteral("2147483647"), QString(100, QLatin1Char('M')),
          QStringLiteral("999999999999"), QStringLiteral("9999"), QStringLiteral("MMM"), o}},
        {QStringLiteral("2147483647"),
         1,
         {o, m, m, m, m, QStringLiteral("999,99"), m, m, m, m, m, QStringLiteral("98"),
          QStringLiteral("97"), m}},
        {QStringLiteral("CADEIRA"),
         1,
         {QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
          QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
          QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
          QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("49"),
          QStringLiteral("49"), QStringLiteral("0,00")}},
    };
    for (const auto& c : casos) {
        const QString linha = Linha(linhas, c.marcador, c.depois);
        EXPECT_TRUE(QRegularExpression(EmOrdem(c.textos)).match(linha).hasMatch())
            << c.marcador << " +" << c.depois << ": [" << linha << "]\n"
            << texto;
    }

    // The totals: eleven values apart; each header whole on the lower line, or its first
    // words on the upper line and the rest on the lower one.
    const QStringList totais = {QStringLiteral("BASE CALC. ICMS"),
                                QStringLiteral("VLR. ICMS"),
                                QStringLiteral("BASE CALC ICMS ST."),
                                QStringLiteral("VLR. ICMS ST."),
                                QStringLiteral("VLR. PRODUTOS"),
                                QStringLiteral("VLR. FRETE"),
                                QStringLiteral("VLR. SEGURO"),
                                QStringLiteral("VLR. DESCONTO"),
                                QString::fromUtf8("OUTRAS DESP. ACESSÓRIAS"),
                                QStringLiteral("VLR. IPI"),
                                QStringLiteral("VLR. TOTAL NOTA")};
    QStringList altas, baixas;
    for (const QString& t : totais) {
        const QStringList palavras = t.split(' ');
        // fins starts with the whole header, for one that did not wrap; inicios holds only
        // incomplete beginnings.
        QStringList inicios, fins{QRegularExpression::escape(t)};
        // Each k is one possible wrap. "VLR. TOTAL NOTA" gives "VLR." over "TOTAL NOTA" for k = 1
        // and "VLR. TOTAL" over "NOTA" for k = 2.
        for (qsizetype k = 1; k < palavras.size(); ++k) {
            inicios << QRegularExpression::escape(palavras.mid(0, k).join(' '));
            fins << QRegularExpression::escape(palavras.mid(k).join(' '));
        }
        // Optional, since a header that fits on one line leaves nothing above it. The white space
        // belongs to the group, so a skipped header asks for no gap.
        altas << QStringLiteral("(?:(?:%1)\\s+)?").arg(inicios.join('|'));
        baixas << QStringLiteral("(?:%1)").arg(fins.join('|'));
    }
    // Offsets for wrapped headers: upper part at 1, lower part at 2, values at 3.
    const QString valores = Linha(linhas, QString::fromUtf8("TOTALIZAÇÃO"), 3);
    const QString baixa = Linha(linhas, QString::fromUtf8("TOTALIZAÇÃO"), 2);
    const QString alta = Linha(linhas, QString::fromUtf8("TOTALIZAÇÃO"), 1);
    QStringList onze;
    for (int i = 0; i < 11; ++i)
        onze << m;
    // If no header wrapped, they all stand on the first line under the title and the values move
    // up to the second, which is then the one held in baixa.
    const bool umaLinha = QRegularExpression(EmOrdem(totais)).match(alta).hasMatch();
    if (umaLinha) {
        EXPECT_TRUE(QRegularExpression(EmOrdem(onze)).match(baixa).hasMatch()) << texto;
    } else {
        // The pieces join without a separator because each brings its own trailing white space;
        // the blank added to alta lets the last piece on the line match as well.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*") + altas.join(QString()) +
                                       QStringLiteral("$"))
                        .match(alta + QLatin1Char(' '))
                        .hasMatch())
            << "[" << alta << "]\n"
            << texto;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*") +
                                       baixas.join(QStringLiteral("\\s+")) +
                                       QStringLiteral("\\s*$"))
                        .match(baixa)
                        .hasMatch())
            << "[" << baixa << "]\n"
            << texto;
        EXPECT_TRUE(QRegularExpression(EmOrdem(onze)).match(valores).hasMatch()) << texto;
    }
    // Looked for in two parts because the header may wrap between them. A wrap right after
    // "OUTRAS" would still fail here.
    EXPECT_TRUE(texto.contains(QStringLiteral("OUTRAS DESP.")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("ACESSÓRIAS")));
}

}  // namespace
}  // namespace invoicing
