/*
 * Checks what the component hands to the event and inutilização forms, independently of the real
 * layouts. The fixture replaces both factories with forms that record their state as a line of
 * text when Preparar is called and return a minimal page. Each test runs a print or PDF method and
 * compares the recorded lines, which show the chosen CT-e, the PDF title, the margin and the flags
 * at that moment. Files, streams and print jobs are then counted to confirm the output.
 */
#include "transport/cte/library/dacte/core/folhas_dacte.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "platform/report/report_engine.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

// The smallest report that still gives a real page, so the PDF and print steps after Preparar have
// something to write.
platform::report::PreparedReport Pagina() {
    platform::report::ReportDefinition d;
    d.title.height = 10;
    d.title.Add(platform::report::Element::Text(0, 0, 80, 5, "folha"));
    return platform::report::PrepareReport(d, {});
}

QString Numero(const cte::TCTe* c) {
    // A missing CT-e is recorded as "-", which keeps it distinct from any number.
    return c ? QString::number(c->ide().nCT) : QString("-");
}

// Sheets that say what they were given.
class EventoGravado : public cte::TfrmCTeDAEventoRL {
public:
    explicit EventoGravado(QStringList& chamadas) : chamadas_(chamadas) {}
    platform::report::PreparedReport Preparar() override {
        // mid(25, 9) takes the nine-digit document number out of the key, so the event for 9 is
        // recorded as "evento 9". The values are read inside Preparar, which proves they were set
        // before it was called.
        chamadas_ << QString("evento %1 cte=%2 stream=%3 titulo=%4 margem=%5")
                         .arg(QString::number(fpEventoCTe->InfEvento.chCTe.mid(25, 9).toInt()),
                              Numero(fpCTe))
                         .arg(fpStream ? "sim" : "nao", RLPDFFilter1.DocumentInfo.title)
                         .arg(RLCTeEvento.Layout.page.marginTop);
        return Pagina();
    }

private:
    QStringList& chamadas_;
};

class InutGravada : public cte::TfrmCTeDAInutRL {
public:
    explicit InutGravada(QStringList& chamadas) : chamadas_(chamadas) {}
    platform::report::PreparedReport Preparar() override {
        chamadas_ << QString("inut %1 cte=%2 retangulos=%3 titulo=%4")
                         .arg(fpInutCTe->ID, Numero(fpCTe))
                         .arg(fpRetangulosPDF ? "1" : "0", RLPDFFilter1.DocumentInfo.title);
        return Pagina();
    }

private:
    QStringList& chamadas_;
};

class FolhasDACTe : public DACTeTeste {
protected:
    void SetUp() override {
        DACTeTeste::SetUp();
        // The forms created here write into chamadas_ by reference; the list belongs to the
        // fixture and outlives them.
        dacte_.FabricaEvento = [this] { return std::make_unique<EventoGravado>(chamadas_); };
        dacte_.FabricaInutilizacao = [this] { return std::make_unique<InutGravada>(chamadas_); };
        // Differs from the forms' own 7, so a recorded margin of 11 or 7 tells whether the
        // component's setting was applied.
        dacte_.MargemSuperior = 11;
    }
    // An event of the document numbered n (its key's last four digits are n's).
    void Evento(int n) {
        auto& e = fx_.EventoCTe().Evento.New();
        e.InfEvento.chCTe = Chave(n);
        e.InfEvento.Id = "ID110111" + Chave(n) + "01";
    }
    static QString Chave(int n) {
        // 26 fixed digits, the number padded to 8, and 10 more give the 44 of a key.
        return "35260311222333000181570010" + QString::number(n).rightJustified(8, '0') +
               "1123456780";
    }
    QStringList chamadas_;
};

TEST_F(FolhasDACTe, EventsPrintWithTheDocumentOfTheirKey) {
    Evento(1);
    Evento(2);
    Evento(9);
    // No document loaded: every event with the given one.
    cte::TCTe avulso;
    CTeAutorizado(avulso, 5);
    dacte_.ImprimirEVENTO(&avulso);
    // The title is empty although a CT-e is given, since only the PDF paths fill in the document
    // information.
    EXPECT_EQ(chamadas_.join(" | ").toStdString(),
              "evento 1 cte=5 stream=nao titulo= margem=11 | evento 2 cte=5 stream=nao titulo= "
              "margem=11 | evento 9 cte=5 stream=nao titulo= margem=11");
    EXPECT_EQ(saida_.trabalhos.size(), 3u);
    // Loaded documents: each event with the one of its key, or none.
    chamadas_.clear();
    // Loaded in the opposite order of the events, so a match by position instead of by key would
    // fail.
    Carregar(2);
    Carregar(1);
    dacte_.ImprimirEVENTO(&avulso);
    ASSERT_EQ(chamadas_.size(), 3);
    EXPECT_TRUE(chamadas_[0].contains("cte=1 "));
    EXPECT_TRUE(chamadas_[1].contains("cte=2 "));
    // Event 9 has no loaded CT-e and gets none: once documents are loaded, the given one (5) is
    // not used as a substitute.
    EXPECT_TRUE(chamadas_[2].contains("cte=- "));
}

TEST_F(FolhasDACTe, EventPdfFilesAndTheirNames) {
    Evento(1);
    Evento(9);
    Carregar(1);
    dacte_.ImprimirEVENTOPDF();
    const QString a = dir_.path() + "/110111" + Chave(1) + "01-procEventoCTe.pdf";
    const QString b = dir_.path() + "/110111" + Chave(9) + "01-procEventoCTe.pdf";
    EXPECT_EQ(dacte_.ArquivoPDF.toStdString(), (a + "\r\n" + b).toStdString());
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    ASSERT_EQ(chamadas_.size(), 2);
    EXPECT_EQ(chamadas_[0].toStdString(),
              "evento 1 cte=1 stream=nao titulo=DACTE - Conhecimento nº 000.000.001 margem=11");
    // Without a CT-e the title stays empty, yet the file is still written and the margin still
    // applied.
    EXPECT_EQ(chamadas_[1].toStdString(), "evento 9 cte=- stream=nao titulo= margem=11");
    // An Id that is no key gives no file name.
    fx_.EventoCTe().Evento.Items(0).InfEvento.Id = "ID../../fora";
    EXPECT_THROW(dacte_.ImprimirEVENTOPDF(), cte::EFxCTeException);
}

TEST_F(FolhasDACTe, EventStream) {
    QBuffer fluxo;
    fluxo.open(QIODevice::ReadWrite);
    dacte_.ImprimirEVENTOPDF(fluxo);  // empty batch: nothing
    EXPECT_TRUE(chamadas_.isEmpty());
    Evento(1);
    Evento(2);
    cte::TCTe& dois = Carregar(2);
    dacte_.ImprimirEVENTOPDF(fluxo, &dois);
    ASSERT_EQ(chamadas_.size(), 1);
    // The CT-e picks the event by its key: event 2 is drawn although event 1 comes first. The
    // margin of 7 shows that the component's 11 is not applied to a stream.
    EXPECT_EQ(chamadas_[0].toStdString(),
              "evento 2 cte=2 stream=sim titulo=Evento - Conhecimento nº 000.000.002 margem=7");
    cte::TCTe outro;
    CTeAutorizado(outro, 7);
    dacte_.ImprimirEVENTOPDF(fluxo, &outro);
    // Number 7 matches no event, so the first one is drawn, with neither the CT-e nor a title.
    EXPECT_EQ(chamadas_[1].toStdString(), "evento 1 cte=- stream=sim titulo= margem=7");
    EXPECT_EQ(fx_.EventoCTe().Evento.Items(0).InfEvento.chCTe, Chave(1));
    // Without a document: every event with its loaded document; the stream is not emptied.
    dacte_.ImprimirEVENTOPDF(fluxo);
    ASSERT_EQ(chamadas_.size(), 4);
    EXPECT_TRUE(chamadas_[2].contains("cte=- "));
    EXPECT_TRUE(chamadas_[3].contains("cte=2 "));
    // One PDF for each of the two calls with a CT-e and two for the call without one make four;
    // the call on the empty batch added nothing.
    EXPECT_EQ(fluxo.data().count("%PDF-"), 4);
}

TEST_F(FolhasDACTe, InutilizacaoSheet) {
    fx_.InutCTe().ID = "ID35261122233300018157001000000100000000200";
    cte::TCTe& c = Carregar(3);
    dacte_.ImprimirINUTILIZACAOPDF(&c);
    // The file name is the request's ID without its "ID" prefix, plus the suffix.
    const QString arquivo =
        dir_.path() + "/35261122233300018157001000000100000000200-procInutCTe.pdf";
    EXPECT_EQ(dacte_.ArquivoPDF, arquivo);
    EXPECT_TRUE(QFile::exists(arquivo));
    ASSERT_EQ(chamadas_.size(), 1);
    EXPECT_EQ(chamadas_[0].toStdString(),
              "inut ID35261122233300018157001000000100000000200 cte=3 retangulos=1 "
              "titulo=Inutilização - Conhecimento nº 000.000.003");
    dacte_.ImprimirINUTILIZACAO();
    // CT-e 3 is loaded but not passed, so the sheet gets none. The rectangle flag is back to 0
    // because each call creates a new form and only the PDF path sets it.
    EXPECT_EQ(chamadas_[1].toStdString(),
              "inut ID35261122233300018157001000000100000000200 cte=- retangulos=0 titulo=");
    // Only the printing call counts as a job; the PDF written before it does not.
    EXPECT_EQ(saida_.trabalhos.size(), 1u);
}

}  // namespace
}  // namespace transport::teste
