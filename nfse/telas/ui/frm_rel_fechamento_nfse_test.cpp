// The NFS-e closing report on Firebird: the whole end day, cancelled notes apart, drafts never
// listed, a note without lines, the taker's name, the period checks before any query; its PDF
// read back with pdftotext; and its tab offscreen at 1366x768.
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"

#include "framework/forms/core/periodo_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/servico_teste.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_preview.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QTemporaryDir>
#include <functional>

namespace nfse {
namespace {

namespace msg = mensagens_fechamento_nfse;
using teste::Falha;
using teste::M;

// Midnight of the day, the same form in which the tab passes its dates.
TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

// The notes of a period, and the count of queries asked.
class TConsultaContada : public IConsultaFechamentoNFSe {
public:
    explicit TConsultaContada(const QString& definicao) : FReal(definicao) {}
    TDadosFechamentoNFSe Consultar(const TPeriodoFechamentoNFSe& p) override {
        // Counted before the real query runs, so one that throws counts too.
        ++Consultas;
        return FReal.Consultar(p);
    }
    int Consultas = 0;

private:
    TConsultaFechamentoNFSeFireDAC FReal;
};

class FechamentoNFSe : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // The queries and the tab reach this database through the registered name, so it has to
        // exist before they are used.
        testsupport::RegistrarDefinicao(QStringLiteral("FechamentoNFSe"), banco_.Params());
        // The statement also works when company 1 already exists, by overwriting its name. The
        // doubled apostrophe is SQL escaping; the stored name has one.
        banco_.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'SERVIÇOS D''ÁGUA LTDA') matching (EMP_IDEMPRESA)");
        // Client 5 is the one every note below points to; its name is expected where a note has no
        // taker name of its own.
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (5, 'CLIENTE "
            "ATUAL')");
    }
    // Stores a note and returns its id. A null nfse makes a draft and a null tomador stores NULL.
    // The iss and liquido values are stored as given, not worked out from the lines, so a test
    // must pass figures that suit them.
    int Nota(const QVariant& nfse, const char* emissao, const char* tomador, bool cancelada,
             const QList<const char*>& linhas, const char* iss = "10",
             const char* liquido = "990") {
        // Cancellation is expressed only by a filled DTHR_CANCELAMENTO; it stays NULL for a note
        // in force.
        const int id = banco_.NovoRPS(
            "ID_NFSE = :N, ID_CLIENTE = 5, DTHR_EMISSAO = :E, NFSE_TOMADOR_NOME = :T, "
            "VLR_ISS = :I, VLR_LIQUIDO = :L, DTHR_CANCELAMENTO = :C",
            {nfse, QString::fromLatin1(emissao),
             tomador ? QVariant(QString::fromUtf8(tomador)) : QVariant(), QString::fromLatin1(iss),
             QString::fromLatin1(liquido),
             cancelada ? QVariant(QStringLiteral("2027-05-20 10:00")) : QVariant()});
        // Item numbers restart at 1 for each note; an empty list leaves the note without items.
        int n = 1;
        for (const char* v : linhas)
            banco_.Exec(
                "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, VALOR_SERVICO) values "
                "(:ID, :N, :V)",
                {id, n++, QString::fromLatin1(v)});
        return id;
    }
    // Six notes, of which May lists three: 10 and 11 in force and 13 cancelled. Notes 12 and 14
    // lie just past each end of the month, and the fifth insert is a draft.
    void Maio() {
        Nota(11, "2027-05-31 23:59:59", "TOMADOR FIM DO DIA", false, {"600", "400.5"});
        Nota(12, "2027-06-01 00:00:00", "JUNHO", false, {"1"});
        // A name made of blanks and no items: the report should fall back to the client's name and
        // show zero for services.
        Nota(10, "2027-05-01 00:00:00", "   ", false, {}, "0", "0");
        Nota(13, "2027-05-10 08:00:00", "CANCELADO", true, {"2000"}, "40", "1960");
        Nota(QVariant(), "2027-05-11 08:00:00", "RASCUNHO", false, {"5"});
        Nota(14, "2027-04-30 23:59:59", "ABRIL", false, {"1"});
    }

    teste::BancoRPS banco_;
    QTemporaryDir pasta_;
};

TEST_F(FechamentoNFSe, TheNotesOfThePeriodWithTheirTotals) {
    Maio();
    TConsultaContada consulta(QStringLiteral("FechamentoNFSe"));
    const TDadosFechamentoNFSe d =
        ConsultarFechamento(consulta, {Dia(2027, 5, 1), Dia(2027, 5, 31)});
    EXPECT_EQ(d.Empresa, QString::fromUtf8("SERVIÇOS D'ÁGUA LTDA"));
    ASSERT_EQ(d.Notas.size(), 3);
    // RPS and Emissao are copied from the result itself, so this comparison checks only the
    // number, the name, the situation and the amounts.
    EXPECT_EQ(d.Notas[0], (TNotaFechamentoNFSe{10, d.Notas[0].RPS, d.Notas[0].Emissao,
                                               QStringLiteral("CLIENTE ATUAL"), false, Currency(),
                                               Currency(), Currency()}));
    // Note 13 comes before 11 because the list runs by emission, 10 May before 31 May, and not by
    // number.
    EXPECT_EQ(d.Notas[1].Numero, 13);
    EXPECT_TRUE(d.Notas[1].Cancelada);
    EXPECT_EQ(d.Notas[2].Numero, 11);
    EXPECT_EQ(d.Notas[2].Tomador, QStringLiteral("TOMADOR FIM DO DIA"));
    // The two items, 600 + 400.5.
    EXPECT_EQ(d.Notas[2].Servicos, M("1000.5"));
    EXPECT_EQ(platform::base::TDateTimeToDateTime(d.Notas[2].Emissao),
              QDateTime(QDate(2027, 5, 31), QTime(23, 59, 59)));
    // Note 10 adds to the count but nothing to the amounts, so the sums are those of note 11.
    EXPECT_EQ(d.Vigentes, (TTotaisFechamentoNFSe{2, M("1000.5"), M("10"), M("990")}));
    // Note 13 alone; its 2000 must not appear in the totals above.
    EXPECT_EQ(d.Canceladas, (TTotaisFechamentoNFSe{1, M("2000"), M("40"), M("1960")}));
    // Company, notes and totals all come from one call.
    EXPECT_EQ(consulta.Consultas, 1);
}

TEST_F(FechamentoNFSe, ThePeriodIsCheckedBeforeAnyQuery) {
    Maio();
    TConsultaContada consulta(QStringLiteral("FechamentoNFSe"));
    // Zero stands for a date not filled in; the start is tried first, then the end.
    EXPECT_EQ(Falha([&] {
                  ConsultarFechamento(consulta, {0, Dia(2027, 5, 31)});
              }),
              msg::kInformeDatas);
    EXPECT_EQ(Falha([&] {
                  ConsultarFechamento(consulta, {Dia(2027, 5, 1), 0});
              }),
              msg::kInformeDatas);
    EXPECT_EQ(Falha([&] {
                  ConsultarFechamento(consulta, {Dia(2027, 6, 2), Dia(2027, 6, 1)});
              }),
              msg::kOrdemDatas);
    // All three refusals came before the query object was called.
    EXPECT_EQ(consulta.Consultas, 0);
    // One day alone; a period without notes.
    EXPECT_EQ(ConsultarFechamento(consulta, {Dia(2027, 6, 1), Dia(2027, 6, 1)}).Notas.size(), 1);
    // Here the dates are valid, so the query does run, and its empty result is what raises the
    // message.
    EXPECT_EQ(Falha([&] {
                  ConsultarFechamento(consulta, {Dia(2027, 7, 1), Dia(2027, 7, 31)});
              }),
              msg::kNenhumaNFSe);
}

TEST_F(FechamentoNFSe, ThePDFShowsTheLinesAndTotals) {
    Maio();
    // Brings both kinds of quotation mark into the PDF and raises the group in force to three
    // notes, with services of 1000.50 + 0 + 1234.56 = 2235.06.
    Nota(15, "2027-05-15 10:00:00", "O'BRIEN \"AGUA\"", false, {"1234.56"}, "24.69", "1209.87");
    TConsultaFechamentoNFSeFireDAC consulta(QStringLiteral("FechamentoNFSe"));
    TdmFechamentoNFSe modelo;
    const framework::TRelatorioPtr r =
        modelo.Carregar(ConsultarFechamento(consulta, {Dia(2027, 5, 1), Dia(2027, 5, 31)}),
                        QString::fromUtf8("Emissão de 01/05/2027 a 31/05/2027"));
    const QString arquivo = pasta_.filePath(QStringLiteral("fechamento.pdf"));
    platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados), arquivo);
    // Line breaks and runs of spaces become single spaces, so a phrase is found even where
    // pdftotext splits it.
    const QString texto = platform::report::testing::PdfText(arquivo).simplified();
    int posicao = -1;
    for (const char* t : {"Fechamento de NFS-e", "SERVIÇOS D'ÁGUA LTDA",
                          "Emissão de 01/05/2027 a 31/05/2027", "Emissão", "NFS-e", "RPS",
                          "Tomador", "Situação", "Serviços (R$)", "ISS (R$)", "Líquido (R$)"}) {
        // Starting past the previous hit makes the loop check order as well as presence. It also
        // keeps the heading "Emissão" from matching the start of the period line.
        const int p = texto.indexOf(QString::fromUtf8(t), posicao + 1);
        EXPECT_GT(p, posicao) << t << "\n" << texto.toStdString();
        // A text not found gives -1; the maximum keeps the last good position for the ones that
        // follow.
        posicao = std::max(p, posicao);
    }
    for (const char* t :
         {"01/05/2027", "31/05/2027", "CLIENTE ATUAL", "Vigente", "Cancelada", "0,00", "1.234,56",
          "1.209,87", "2.000,00", "O'BRIEN \"AGUA\"", "Vigentes (3)", "Canceladas (1)", "2.235,06",
          "1.960,00", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // A draft and a note from the first second of June must both stay out.
    EXPECT_FALSE(texto.contains(QStringLiteral("RASCUNHO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("JUNHO")));
}

TEST_F(FechamentoNFSe, TheTabStartsOnTheMonthAndKeepsItsLastPreview) {
    const QDate hoje = QDate::currentDate();
    // Dated today, so the note falls within the tab's default period whatever the month of the
    // run.
    const QString dia = hoje.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:00:00");
    Nota(21, dia.toLatin1().constData(), "DO MES", false, {"100"});
    TfrmRelFechamentoNFSe aba(nullptr, QStringLiteral("FechamentoNFSe"));
    // The tab lives on the stack, so Qt must not delete it when it closes.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.resize(1366, 768);
    aba.SetPodeExportar(true);
    aba.show();
    EXPECT_TRUE(aba.windowTitle().startsWith(QStringLiteral("Fechamento de NFS-e")));
    EXPECT_EQ(aba.edInicio->date(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edFim->date(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    aba.GerarClick();
    // A failure would appear as a recorded dialog, so its message is printed if there is one.
    ASSERT_TRUE(janelas_->Dialogos.isEmpty()) << janelas_->Dialogos[0].Mensagem.toStdString();
    const int paginas = aba.Previa->PageCount();
    ASSERT_EQ(paginas, 1);
    ASSERT_TRUE(aba.ExportarPDF(pasta_.filePath(QStringLiteral("aba.pdf"))));
    EXPECT_TRUE(platform::report::testing::PdfText(pasta_.filePath(QStringLiteral("aba.pdf")))
                    .contains(QStringLiteral("DO MES")));

    // One day past the end reverses the period and makes the next generation fail.
    aba.edInicio->setDate(aba.edFim->date().addDays(1));
    aba.GerarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, msg::kOrdemDatas);
    // The failed attempt must leave the earlier preview in place, still ready to export.
    EXPECT_EQ(aba.Previa->PageCount(), paginas);
    EXPECT_TRUE(aba.ExportarPDF(pasta_.filePath(QStringLiteral("anterior.pdf"))));
}

}  // namespace
}  // namespace nfse
