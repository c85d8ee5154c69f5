/*
 * Prints events through the component and checks what comes out. One fixture builds a single
 * registered event and a matching note, and the tests change the few fields they care about.
 * Output is mostly judged by extracting the text of the PDF written to a temporary directory, and
 * the document title by running pdfinfo on it. The style test instead prepares the form directly
 * and looks at the laid-out elements, because font and weight don't show in extracted text. Events
 * and notes are tied by the access key, so the key constant feeds the note's ID, the event's Id,
 * its chNFe and the expected file name.
 */
#include "dfe/nfe/danfe/core/danfe_evento.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/base/date_time.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using platform::base::DateTimeToTDateTime;

// The rows without a note still expect model 55, series 001, number 000.001.234 and 01/26. These
// can be read from this key: after the leading 35 come 2601, the fourteen digits of the CNPJ, 55,
// 001 and 000001234. Changing a digit here means changing those expectations too.
const QString kChave = "35260112345678000190550010000012341000012345";

// Text extracted from a PDF breaks lines where the layout does, so each run of white space becomes
// one space. Expected phrases go through the same step before the comparison, otherwise a phrase
// wrapped over two lines would not be found.
QString Normalizado(QString t) {
    t.replace(QRegularExpression("\\s+"), " ");
    return t;
}

// A note whose ID is "NFe" plus the shared key, which is what pairs it with the events of
// NovoEvento. Its values are raw, so that the printed masks can be checked against them.
TNFe NotaDoEvento() {
    TNFe n;
    n.infNFe.ID = "NFe" + kChave;
    n.Ide.nNF = 1234;
    // A day count from 30/12/1899; 46027 is 05/01/2026, the day of the event.
    n.Ide.dEmi = 46027;
    n.Emit.xNome = "EMITENTE EXEMPLO LTDA";
    n.Emit.CNPJCPF = "12345678000190";
    n.Emit.IE = "111222333444";
    n.Emit.EnderEmit.xLgr = "RUA DAS FLORES";
    n.Emit.EnderEmit.nro = "100";
    n.Emit.EnderEmit.xCpl = "SALA 2";
    n.Emit.EnderEmit.xBairro = "CENTRO";
    // Held as a number, so the leading zero is lost: 1310100 must still print as 01310-100.
    n.Emit.EnderEmit.CEP = 1310100;
    n.Emit.EnderEmit.xMun = "SAO PAULO";
    n.Emit.EnderEmit.UF = "SP";
    n.Emit.EnderEmit.fone = "1133334444";
    n.Dest.xNome = "CLIENTE DESTINO";
    // Eleven digits, a CPF, expected as 123.456.789-09, while the issuer's fourteen digits take
    // the CNPJ mask 12.345.678/0001-90.
    n.Dest.CNPJCPF = "12345678909";
    n.Dest.EnderDest.xLgr = "AV BRASIL";
    n.Dest.EnderDest.nro = "5";
    n.Dest.EnderDest.CEP = 20000000;
    n.Dest.EnderDest.xMun = "RIO DE JANEIRO";
    n.Dest.EnderDest.UF = "RJ";
    n.Total.ICMSTot.vNF = Currency::FromInt(1000);
    return n;
}

// One row of the event table: how to fill the event, whether the note goes with it, and which
// texts must or must not be printed.
struct CasoEvento {
    const char* nome;
    TFxTipoEvento tipo;
    // May be empty when the type needs no details of its own; calling an empty std::function
    // throws, so the loop tests it first.
    std::function<void(TInfEventoCollectionItem&)> preencher;
    bool comNota;
    // Only the texts particular to this row; the loop adds the common ones, and those of the note
    // when comNota is set.
    QStringList presentes;
    // Searched as substrings of the whole text, so "EMITENTE" here also rules out the issuer's
    // name, which begins with that word.
    QStringList ausentes;
};

// Gives each test a component with a known system, user and print time, and a way to add events to
// it.
class ImpressaoEvento : public testing::DANFeTeste {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        danfe_.Sistema = "Sistema de Retaguarda";
        danfe_.Usuario = "ANA";
        // Fixed instead of taken from the clock, so the footer can be compared literally as
        // 07/01/2026 08:09:10.
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 1, 7), QTime(8, 9, 10));
    }
    // Adds an event already registered with status 135. The Id keeps 110111 for every type, so
    // Arquivo() names the right file whatever tipo is; the printed type code, such as 110110 for
    // the correction letter, therefore can't come from this Id.
    TInfEventoCollectionItem& NovoEvento(TFxTipoEvento tipo) {
        TInfEventoCollectionItem& e = nfe_.EventoNFe().Evento.Add();
        e.InfEvento.id = "ID110111" + kChave + "01";
        e.InfEvento.chNFe = kChave;
        e.InfEvento.tpEvento = tipo;
        e.InfEvento.nSeqEvento = 1;
        e.InfEvento.versaoEvento = "1.00";
        e.InfEvento.dhEvento = DateTimeToTDateTime(QDate(2026, 1, 5), QTime(10, 0, 0));
        e.RetInfEvento.cStat = 135;
        e.RetInfEvento.xMotivo = "Evento registrado e vinculado a NF-e";
        e.RetInfEvento.nProt = "135260000099999";
        // Five seconds after the event, so the two printed times differ and each can be
        // recognised.
        e.RetInfEvento.dhRegEvento = DateTimeToTDateTime(QDate(2026, 1, 5), QTime(10, 0, 5));
        return e;
    }
    // The file is named after the event's Id without its "ID" prefix, followed by
    // "-procEventoNFe.pdf".
    QString Arquivo() const { return dir_.path() + "/110111" + kChave + "01-procEventoNFe.pdf"; }
};

// Prints one event of each row's type and compares the text with the row's lists. A new event type
// is covered by adding a row.
TEST_F(ImpressaoEvento, EveryEventTypeRowPrintsItsBands) {
    // Expected only when the note is passed, since the event itself doesn't hold the addresses and
    // names of the two parties.
    const QStringList nota = {"EMITENTE",
                              "EMITENTE EXEMPLO LTDA",
                              "12.345.678/0001-90",
                              "RUA DAS FLORES, 100 SALA 2",
                              "01310-100",
                              "(11)3333-4444",
                              "DESTINATÁRIO / REMETENTE",
                              "CLIENTE DESTINO",
                              "123.456.789-09",
                              "20000-000"};
    // Expected in every row, with or without a note, so each of these must be obtainable from the
    // event, its key or the component. The key is printed in groups of four digits.
    const QStringList sempre = {
        "Não possui valor fiscal. Simples representação do evento indicado abaixo.",
        "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.",
        "NOTA FISCAL ELETRÔNICA",
        "MODELO",
        "55",
        "SÉRIE",
        "001",
        "000.001.234",
        "01/26",
        "3526 0112 3456 7800 0190 5500 1000 0012 3410 0001 2345",
        "ORGAO",
        "35",
        "PRODUÇÃO",
        "05/01/2026 10:00:00",
        "135 - Evento registrado e vinculado a NF-e",
        "135260000099999",
        "05/01/2026 10:00:05",
        "DATA / HORA DA IMPRESSÃO: 07/01/2026 08:09:10 - ANA",
        "Sistema de Retaguarda"};
    const std::vector<CasoEvento> casos = {
        {"correction letter without note",
         TFxTipoEvento::teCCe,
         [](TInfEventoCollectionItem& e) {
             e.InfEvento.detEvento.descEvento = "Carta de Correcao";
             e.InfEvento.detEvento.SetxCondUso("");
             e.InfEvento.detEvento.xCorrecao = "ONDE SE LE 10|LEIA-SE 12";
         },
         false,
         {"Carta de Correcao", "110110", "CONDIÇÕES DE USO", "A Carta de Correcao e disciplinada",
          "CORREÇÃO", "ONDE SE LE 10", "LEIA-SE 12"},
         {"JUSTIFICATIVA", "EMITENTE", "DESTINATÁRIO / REMETENTE"}},
        {"cancellation with note",
         TFxTipoEvento::teCancelamento,
         [](TInfEventoCollectionItem& e) {
             e.InfEvento.detEvento.descEvento = "Cancelamento";
             e.InfEvento.detEvento.xJust = "VENDA DESFEITA PELO CLIENTE";
         },
         true,
         {"Cancelamento", "110111", "JUSTIFICATIVA", "VENDA DESFEITA PELO CLIENTE"},
         {"CONDIÇÕES DE USO", "CORREÇÃO"}},
        {"cancellation without note",
         TFxTipoEvento::teCancelamento,
         [](TInfEventoCollectionItem& e) { e.InfEvento.detEvento.xJust = "ERRO DE DIGITACAO"; },
         false,
         {"JUSTIFICATIVA", "ERRO DE DIGITACAO"},
         {"EMITENTE", "DESTINATÁRIO / REMETENTE", "CORREÇÃO", "CONDIÇÕES DE USO"}},
        {"substitution",
         TFxTipoEvento::teCancSubst,
         [](TInfEventoCollectionItem& e) {
             e.InfEvento.detEvento.xJust = "SUBSTITUIDA POR OUTRA";
             // The replacing note's key is expected as plain digits, unlike the event's own key,
             // which is grouped by four.
             e.InfEvento.detEvento.chNFeRef = "35260112345678000190650010000000011000000012";
         },
         true,
         {"JUSTIFICATIVA", "SUBSTITUIDA POR OUTRA", "35260112345678000190650010000000011000000012"},
         {"CORREÇÃO"}},
        {"recipient confirmation",
         TFxTipoEvento::teManifDestConfirmacao,
         {},
         true,
         {"210200", "JUSTIFICATIVA"},
         {"CONDIÇÕES DE USO", "CORREÇÃO"}},
        {"EPEC",
         TFxTipoEvento::teEPECNFe,
         [](TInfEventoCollectionItem& e) {
             // These values end up as lines of the description: the CPF without a mask, and the
             // amounts with Brazilian separators, 1234 as 1.234,00.
             auto& d = e.InfEvento.detEvento;
             d.dest.CNPJCPF = "12345678909";
             d.vNF = Currency::FromInt(1234);
             d.vICMS = Currency::FromInt(120);
             // A zero amount still prints its line, as 0,00.
             d.vST = Currency();
         },
         false,
         {"EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", "DESCRIÇÃO",
          "Destinatário : 12345678909", "Valor da Nota : 1.234,00", "Valor do ICMS : 120,00",
          "Valor do ICMS ST: 0,00"},
         {"CORREÇÃO", "JUSTIFICATIVA", "CONDIÇÕES DE USO"}},
        {"cancelled extension request",
         TFxTipoEvento::teCanPedProrrog1,
         [](TInfEventoCollectionItem& e) {
             e.InfEvento.detEvento.idPedidoCancelado = "ID1115003526011234";
         },
         false,
         {"Identificação do Pedido Cancelado", "ID1115003526011234"},
         {}},
        {"delivery proof",
         TFxTipoEvento::teComprEntregaNFe,
         [](TInfEventoCollectionItem& e) {
             auto& d = e.InfEvento.detEvento;
             d.xNome = "RECEBEDOR";
             // Expected in ISO form, 2026-01-06T15:30:00, while the event and registration times
             // print as day/month/year.
             d.dhEntrega = DateTimeToTDateTime(QDate(2026, 1, 6), QTime(15, 30, 0));
             d.nDoc = "RG123";
         },
         false,
         {"DESCRIÇÃO", "Destinatário: RECEBEDOR", "Data/Hora : 2026-01-06T15:30:00",
          "Num. Doc. : RG123"},
         {}},
        {"interested party",
         TFxTipoEvento::teAtorInteressadoNFe,
         [](TInfEventoCollectionItem& e) {
             // Two entries give two lines; the CNPJ and the CPF share the same caption and print
             // without a mask.
             e.InfEvento.detEvento.autXML.Add().CNPJCPF = "11222333000181";
             e.InfEvento.detEvento.autXML.Add().CNPJCPF = "12345678909";
         },
         false,
         {"ATOR", "CNPJ/CPF: 11222333000181", "CNPJ/CPF: 12345678909"},
         {}},
        {"failed delivery",
         TFxTipoEvento::teInsucessoEntregaNFe,
         [](TInfEventoCollectionItem& e) {
             // This type gives its reason in xJustMotivo rather than xJust, yet it prints under
             // the same JUSTIFICATIVA heading.
             e.InfEvento.detEvento.xJustMotivo = "DESTINATARIO AUSENTE";
         },
         false,
         {"JUSTIFICATIVA", "DESTINATARIO AUSENTE"},
         {"CORREÇÃO", "CONDIÇÕES DE USO"}},
        {"financial reconciliation",
         TFxTipoEvento::teConcFinanceira,
         {},
         false,
         {},
         {"CORREÇÃO", "CONDIÇÕES DE USO"}},
    };
    TNFe nota1 = NotaDoEvento();
    for (const CasoEvento& c : casos) {
        // Leaves a single event for each pass. With the earlier ones still there, ArquivoPDF would
        // hold several paths and the comparison with Arquivo() would fail.
        nfe_.EventoNFe().Evento.Clear();
        TInfEventoCollectionItem& e = NovoEvento(c.tipo);
        if (c.preencher) {
            c.preencher(e);
        }
        // No note is loaded in the component here, so a null argument really means an event
        // without a note.
        danfe_.ImprimirEVENTOPDF(c.comNota ? &nota1 : nullptr);
        // Stops the test at once, as the steps below read the file under this name.
        ASSERT_EQ(danfe_.ArquivoPDF, Arquivo()) << c.nome;
        const QString texto = Normalizado(rt::PdfText(Arquivo()));
        QStringList presentes = sempre + c.presentes;
        if (c.comNota) {
            presentes += nota;
        }
        for (const QString& p : presentes) {
            EXPECT_TRUE(texto.contains(Normalizado(p))) << c.nome << ": " << qPrintable(p) << "\n"
                                                        << qPrintable(texto);
        }
        for (const QString& a : c.ausentes) {
            EXPECT_FALSE(texto.contains(a)) << c.nome << ": " << qPrintable(a);
        }
    }
}

// A zero status and a zero registration time mean "not there" and must leave no trace on the page.
TEST_F(ImpressaoEvento, StatusAndRegistrationHiddenWhenAbsent) {
    TInfEventoCollectionItem& e = NovoEvento(TFxTipoEvento::teCancelamento);
    e.RetInfEvento.cStat = 0;
    // A zero date formatted as it stands would read 30/12/1899, which is what the check below
    // looks for.
    e.RetInfEvento.dhRegEvento = 0;
    danfe_.Sistema = "";
    // With no user, the whole print-time line goes away, even though SetUp gave a print time.
    danfe_.Usuario = "";
    // An organ set explicitly is printed in place of the 35 seen in the other events.
    e.InfEvento.SetcOrgao(91);
    danfe_.ImprimirEVENTOPDF();
    const QString texto = rt::PdfText(Arquivo());
    EXPECT_FALSE(texto.contains("135 -"));
    EXPECT_FALSE(texto.contains("30/12/1899"));
    EXPECT_TRUE(texto.contains("91"));
    EXPECT_FALSE(texto.contains("DATA / HORA DA IMPRESSÃO"));
    EXPECT_FALSE(texto.contains("Sistema de Retaguarda"));
}

// Sets up the form by hand, without the component's print call, to reach the style of each
// element. The pointers to the component and the event must be set before Preparar; the note may
// stay null.
TEST_F(ImpressaoEvento, DataFieldsFollowNegrito) {
    TInfEventoCollectionItem& e = NovoEvento(TFxTipoEvento::teCancelamento);
    e.InfEvento.detEvento.xJust = "JUSTIFICATIVA QUALQUER";
    for (bool negrito : {false, true}) {
        danfe_.Fonte.Negrito = negrito;
        danfe_.Fonte.Nome = TNomeFonte::nfCourierNew;
        TfrlDANFeEventoRLRetrato form;
        form.fpDANFe = &danfe_;
        form.fpEventoNFe = &e;
        const auto pronto = form.Preparar();
        const auto hit = pronto.Find("JUSTIFICATIVA QUALQUER");
        // Must hold before the page and item indexes of the result are used.
        ASSERT_TRUE(hit.Found());
        const auto& item = pronto.Page(hit.page).items[static_cast<size_t>(hit.item)];
        EXPECT_EQ(item.element->style.bold, negrito);
        EXPECT_EQ(item.element->style.family, "Courier New");
        EXPECT_DOUBLE_EQ(item.element->style.pointSize, 8);  // 9 at design, one less
        // Headings stay bold.
        const auto cab = pronto.Find("NOTA FISCAL ELETRÔNICA");
        // Checked in both passes, so the heading is bold even when Negrito is false.
        EXPECT_TRUE(pronto.Page(cab.page).items[static_cast<size_t>(cab.item)].element->style.bold);
    }
}

// Follows the pairing from the component's own call, then the stream and explicit-note calls on
// the same two events.
TEST_F(ImpressaoEvento, EventsPairWithNotesByKeyAndTheComponentPrintsThem) {
    // Two notes loaded, one event of the second note's key and one of no loaded note.
    TNFe outra = NotaDoEvento();
    outra.infNFe.ID = "NFe35260112345678000190550010000099991000099990";
    outra.Emit.xNome = "OUTRA NOTA";
    // Loaded first on purpose: pairing by position instead of by key would give the first event
    // this note, and "OUTRA NOTA" would appear.
    nfe_.NotasFiscais().Add().NFe() = outra;
    nfe_.NotasFiscais().Add().NFe() = NotaDoEvento();
    NovoEvento(TFxTipoEvento::teCancelamento);
    TInfEventoCollectionItem& solto = NovoEvento(TFxTipoEvento::teCancelamento);
    // Both the Id and chNFe change, so this event gets its own file name and matches neither
    // loaded note.
    solto.InfEvento.id =
        "ID11011135260199999999000190550010000077771000077770"
        "01";
    solto.InfEvento.chNFe = "35260199999999000190550010000077771000077770";
    nfe_.ImprimirEventoPDF();
    // One path for each event, in event order, separated by CR LF.
    const QStringList arquivos = danfe_.ArquivoPDF.split("\r\n");
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_EQ(arquivos[0], Arquivo());
    const QString primeiro = rt::PdfText(arquivos[0]);
    EXPECT_TRUE(primeiro.contains("EMITENTE EXEMPLO LTDA"));
    EXPECT_FALSE(primeiro.contains("OUTRA NOTA"));
    // Without a matching note the issuer block is left out, heading included.
    EXPECT_FALSE(rt::PdfText(arquivos[1]).contains("EMITENTE"));
    const QString info = rt::RunTool("pdfinfo", {arquivos[0]});
    EXPECT_TRUE(info.contains("Evento - Nota fiscal nº 000.001.234")) << qPrintable(info);

    // The stream form with a note: the first event of its key, with the note.
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadWrite);
    TNFe semEvento = outra;
    danfe_.ImprimirEVENTOPDF(stream, &semEvento);  // no event of its key: the first alone
    // The text extractor works on a path, so the bytes of the stream are first put in a file.
    QFile f(dir_.filePath("s.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_FALSE(rt::PdfText(dir_.filePath("s.pdf")).contains("EMITENTE"));
    // The number from the shared key shows that the first event was the one printed, though the
    // note passed has another key.
    EXPECT_TRUE(rt::PdfText(dir_.filePath("s.pdf")).contains("000.001.234"));

    // A plain number without the picture.
    danfe_.FormatarNumeroDocumento = false;
    TNFe comEvento = NotaDoEvento();
    danfe_.ImprimirEVENTOPDF(&comEvento);
    // The same title as before, now with 1234 in place of 000.001.234.
    EXPECT_TRUE(rt::RunTool("pdfinfo", {danfe_.ArquivoPDF.split("\r\n").front()})
                    .contains("Evento - Nota fiscal nº 1234"));

    // An Id that is no name.
    nfe_.EventoNFe().Evento.Items(0).InfEvento.id = "ID../../x";
    // The file name is derived from the Id, so an Id with path parts must end in an exception
    // rather than in a file elsewhere.
    EXPECT_THROW(danfe_.ImprimirEVENTOPDF(), EFxNFeException);
}

}  // namespace
}  // namespace dfe::nfe
