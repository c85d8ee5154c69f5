// The analysis files: the CSV against its golden file, the XLSX read back from its sheet, the
// refusals, and a target kept whole when the export cannot replace it.
#include "analytics/analyses/ui/exportacao_analise.h"

#include <gtest/gtest.h>

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace analytics {
namespace {

using platform::base::DateTimeToTDateTime;
using platform::base::DateToTDateTime;
using T = TTipoCampoAnalise;

// A grouping cell: the text shown and the key that identifies the group.
TCelulaResultadoAnalise G(const char* texto, const char* chave) {
    TCelulaResultadoAnalise c;
    c.Texto = QString::fromUtf8(texto);
    c.Chave = QString::fromUtf8(chave);
    return c;
}
// A measure cell. Texto stays empty unless the value is null, so a spreadsheet number can only
// have come from Numero.
TCelulaResultadoAnalise M(long double n, bool nulo = false) {
    TCelulaResultadoAnalise c;
    c.Numero = n;
    c.Nulo = nulo;
    c.Texto = nulo ? QStringLiteral("Sem base") : QString();
    return c;
}

// Customers by day: a name that looks like a formula, one with a quote, a share without base.
TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    r.Empresa = QStringLiteral("MERCADO MODELO LTDA");
    r.Contexto = QString::fromUtf8("Emissão comercial no período selecionado.");
    r.ConsultadoEm = DateTimeToTDateTime(QDate(2026, 3, 15), QTime(10, 20, 30));
    r.Colunas = {{QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), T::tcTexto, false},
                 {QStringLiteral("DIA"), QStringLiteral("Dia"), T::tcData, false},
                 {QStringLiteral("VALOR"), QStringLiteral("Valor vendido"), T::tcMoeda, true},
                 {QStringLiteral("OPERACOES"), QString::fromUtf8("Operações"), T::tcInteiro, true},
                 {QStringLiteral("F_PCT"), QStringLiteral("Parte"), T::tcPercentual, true}};
    // The day carries three forms: text, key with its offset, and the serial number, which is the
    // one the spreadsheet date is made from.
    TCelulaResultadoAnalise dia = G("2026-03-02", "2026-03-02T00:00:00.000-03:00");
    dia.Numero = DateToTDateTime(QDate(2026, 3, 2));
    r.Linhas = {{{G("=SOMA(1)", "7"), dia, M(12.5L), M(1234), M(12.5L)}},
                {{G("Ana \"Bia\"", "8"), dia, M(-3), M(-1), M(0, true)}}};
    // The sums follow from the rows: 12.5 - 3 = 9.5 and 1234 - 1 = 1233.
    r.Total = {{G("Total do recorte", ""), TCelulaResultadoAnalise{}, M(9.5L), M(1233), M(100)}};
    // A null grouping in the total exercises the rule that such cells stay blank instead of
    // reading "Sem base".
    r.Total.Celulas[1].Nulo = true;
    // Larger than the two rows present, so the coverage line must show both counts: 2 of 40.
    r.GruposAntesDoRanking = 40;
    return r;
}

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One member of a zip file.
QByteArray Membro(const QString& arquivo, const char* nome) {
    // Returns empty bytes when the archive cannot be opened or has no such member, which the
    // caller then asserts on.
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) {
        return {};
    }
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, nome, 0);
        dados.resize(static_cast<qsizetype>(st.size));
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return dados;
}

TEST(ExportacaoAnaliseTest, CsvMatchesItsGoldenFile) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("analise.csv"));
    ExportarCSVAnalise(alvo, QStringLiteral("Clientes por dia"),
                       QStringLiteral("Período: 01/03/2026 a 31/03/2026"), {}, Resultado());
    const QString golden =
        QStringLiteral(BO_ANALISES_TESTDATA) + QStringLiteral("/exportacao_analise.csv");
    // Compares inside EXPECT_TRUE so that a failure prints the CSV as readable text.
    EXPECT_TRUE(Ler(alvo) == Ler(golden)) << Ler(alvo).toStdString();
    // Two unreadable files would compare equal as empty; the byte-order mark proves that something
    // was written.
    EXPECT_TRUE(Ler(alvo).startsWith("\xEF\xBB\xBF"));
    // The target must be the only file left, with the temporary one gone.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"analise.csv"});
}

TEST(ExportacaoAnaliseTest, XlsxHeadingNumbersAndTotal) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("analise.xlsx"));
    ExportarXLSXAnalise(alvo, QStringLiteral("Clientes por dia"), QStringLiteral("Critérios"), {},
                        Resultado());
    const QString folha = QString::fromUtf8(Membro(alvo, "xl/worksheets/sheet1.xml"));
    const QString estilos = QString::fromUtf8(Membro(alvo, "xl/styles.xml"));
    ASSERT_FALSE(folha.isEmpty());
    EXPECT_TRUE(folha.contains(QString::fromUtf8("MERCADO MODELO LTDA · Clientes por dia")));
    EXPECT_TRUE(folha.contains(QString::fromUtf8(
        "Abrangência: 2 grupos exibidos de 40. Total do recorte antes do ranking.")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Consultado em 15/03/2026 10:20:30")));
    // Money as a number with four decimals, the integer and the share as numbers.
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"C8\" s=\"")));
    // The sheet stores the bare value; its decimals come from the number format checked in the
    // styles.
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>12.5</v>")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<v>1234</v>")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0.0000\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"#,##0\"")));
    EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Sem base")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Total do recorte")));
    EXPECT_TRUE(folha.contains(QStringLiteral("<row r=\"10\"")));  // the total after two rows
    // Sheet rows 8 and 9 hold the data and row 10 the total, so nothing may follow.
    EXPECT_FALSE(folha.contains(QStringLiteral("<row r=\"11\"")));
}

TEST(ExportacaoAnaliseTest, RefusalsKeepTheTarget) {
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("analise.csv"));
    TResultadoAnalise vazio;
    // Both exporters share one signature, so a single loop covers the refusal for the two formats.
    for (auto exportar : {&ExportarCSVAnalise, &ExportarXLSXAnalise}) {
        try {
            exportar(alvo, QStringLiteral("T"), QString(), {}, vazio);
            ADD_FAILURE();
        } catch (const EArgumentoAnalise& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Execute a análise antes de exportar."));
        }
    }
    // The column check runs before any writing, so not even an empty file appears.
    EXPECT_FALSE(QFile::exists(alvo));

    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    // A read-only target is expected to make the replacement fail, after the new content has been
    // prepared.
    QFile::setPermissions(alvo, QFileDevice::ReadOwner);
    EXPECT_THROW(ExportarCSVAnalise(alvo, QStringLiteral("T"), QString(), {}, Resultado()),
                 std::runtime_error);
    EXPECT_EQ(Ler(alvo), QByteArray("antigo"));
    // Write permission is given back so that the temporary folder can be removed on systems that
    // refuse to delete read-only files.
    QFile::setPermissions(alvo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A cancel between rows leaves the old file and nothing temporary.
    const QString planilha = pasta.filePath(QStringLiteral("analise.xlsx"));
    // The first poll answers false and lets row one through; the second answers true before row
    // two, so the cancel arrives with the workbook half filled.
    int chamadas = 0;
    EXPECT_THROW(
        ExportarXLSXAnalise(
            planilha, QStringLiteral("T"), QString(), [&] { return ++chamadas > 1; }, Resultado()),
        framework::EAbort);
    // Only the CSV from the earlier step remains: no spreadsheet and no temporary file.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"analise.csv"});
}

}  // namespace
}  // namespace analytics
