/*
 * Checks the printed CT-e event sheet by preparing it and reading named elements back from the
 * page. Most tests add an event to the fixture's batch, change the fields that matter, and call
 * the fixture's Preparar with or without a CT-e, so the layout runs without the component. The
 * last test goes through the component instead and reads the PDF files, the streams and the print
 * jobs it makes. The expected texts are exact, padding and accents included, so a wording change
 * in the layout must be repeated here.
 */
#include "transport/cte/library/dacte/core/evento_dacte.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <functional>

#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/testing/carimbo_dacte_teste.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using platform::base::Currency;
using E = dfe::TFxTipoEvento;
namespace rt = platform::report::testing;

// Holds the CT-e and the last form as members: the form keeps plain pointers to the event, the
// CT-e and the component, and a test may read the form after Preparar returns.
class EventoDACTe : public DACTeTeste {
protected:
    // The base SetUp runs first because the next two calls build on it. The stamp fixes the print
    // time and user that the footer test expects (05/03/2026 08:09:10, ANA), so the result does
    // not depend on the clock.
    void SetUp() override {
        DACTeTeste::SetUp();
        CarimbarImpressao(dacte_);
        CTeAutorizado(c_);
    }
    // An event of the sample document with its authority's reply.
    cte::TInfEventoCollectionItem& Evento(E tipo, int numero = 1234) {
        auto& e = fx_.EventoCTe().Evento.New();
        // The key has 44 digits: 26 fixed ones, the number padded to 8, and 10 fixed ones. For
        // 1234 the middle is 00001234, and with the fixed 0 before it the nine-digit document
        // number reads 000001234.
        const QString chave = "35260311222333000181570010" +
                              QString::number(numero).rightJustified(8, '0') + "1123456780";
        e.InfEvento.tpEvento = tipo;
        e.InfEvento.chCTe = chave;
        // The Id keeps 110111 whatever tipo is, so a correction letter made here also gets a file
        // name beginning with 110111.
        e.InfEvento.Id = "ID110111" + chave + "01";
        e.InfEvento.nSeqEvento = 1;
        e.InfEvento.SetcOrgao(35);
        e.InfEvento.dhEvento =
            platform::base::DateTimeToTDateTime(QDate(2026, 3, 4), QTime(14, 15, 16));
        // The reply is filled for each event type alike; the sheet joins the code and reason into
        // one text, and the protocol and registration time into another.
        e.RetInfEvento.cStat = 135;
        e.RetInfEvento.xMotivo = "Evento registrado e vinculado a CT-e";
        e.RetInfEvento.nProt = "135260000000777";
        e.RetInfEvento.dhRegEvento =
            platform::base::DateTimeToTDateTime(QDate(2026, 3, 4), QTime(14, 16, 0));
        return e;
    }
    // Makes a new form for each call, which replaces the one before it, so form_ always belongs to
    // the latest call. The pages are returned by value and can still be read after a later call. A
    // null c gives the sheet without its document blocks. The component's margin settings are not
    // applied on this path.
    PreparedReport Preparar(cte::TInfEventoCollectionItem& e, cte::TCTe* c) {
        form_ = std::make_unique<cte::TfrmCTeDAEventoRLRetrato>();
        form_->fpDACTe = &dacte_;
        form_->fpEventoCTe = &e;
        form_->fpCTe = c;
        return form_->Preparar();
    }
    cte::TCTe c_;
    std::unique_ptr<cte::TfrmCTeDAEventoRLRetrato> form_;
};

// Runs one event of each listed type through the sheet without a CT-e and compares both titles,
// the caption and the full text of the conditions. The last case, teVinculoPgto, shows the
// fallback: it takes the correction letter's title and has no conditions block.
TEST_F(EventoDACTe, TitlesAndConditionsOfEveryEventType) {
    using Ajuste = std::function<void(cte::TDetEvento&)>;
    // One row of the table: ajuste fills only the detEvento fields that the type prints, and
    // linhas are the expected lines, which are joined with a line break before the comparison.
    struct Caso {
        E tipo;
        const char* titulo;
        const char* tituloEvento;  // nullptr: the title
        const char* legenda;       // nullptr: no conditions block
        Ajuste ajuste;
        QStringList linhas;
    };
    const QString cond1 =
        "A Carta de Correção e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica "
        "permitida a utilizacao de carta de correcao, para regularização";
    const std::vector<Caso> casos = {
        {E::teCCe,
         "CARTA DE CORREÇÃO ELETRÔNICA",
         nullptr,
         "CONDIÇÕES DE USO",
         [](cte::TDetEvento&) {},
         {cond1,
          "de erro ocorrido na emissão de documentos fiscais relativos a prestação de serviço de "
          "transporte, desde que o erro nao esteja relacionado com:",
          "I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
          "alíquota, diferença de preço, quantidade, valor da prestação;",
          "II - a correção de dados cadastrais que implique mudanca do emitente, tomador, "
          "remetente ou do destinatário;",
          "III - a data de emissão ou de saída."}},
        {E::teCancelamento,
         "CANCELAMENTO",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) {
             // The third expected line, the cancelled CT-e's key, is not set here: it comes from
             // the chCTe that Evento filled in.
             d.nProt = "135260000000123";
             d.xJust = "Erro na digitacao do valor";
         },
         {"Protocolo do CTe Cancelado: 135260000000123",
          "Motivo do Cancelamento    : Erro na digitacao do valor",
          "Chave do CTe Cancelado    : 35260311222333000181570010000012341123456780"}},
        {E::teEPEC,
         "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC",
         "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA",
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) {
             d.xJust = "Sefaz fora do ar";
             // Raw currency values carry four decimals and print rounded to two: 1234567 is
             // 123.4567 and prints 123,46.
             d.vICMS = Currency::FromRaw(1234567);
             // 12345670 is 1234.5670 and prints 1234,57, with no thousands separator.
             d.vTPrest = Currency::FromRaw(12345670);
             d.vCarga = Currency::FromRaw(123456789000);
             d.UFIni = "SP";
             d.UFFim = "RJ";
         },
         {"Motivo do EPEC     : Sefaz fora do ar", "Valor do ICMS      : 123,46",
          "Valor da Prestação : 1234,57", "Valor da Carga     : 12345678,90",
          "UF de inicio/fim da prestação: SP / RJ"}},
        {E::teMultiModal,
         "REGISTROS DO MULTIMODAL",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) {
             d.xRegistro = "Registro do trecho";
             d.nDoc = "778";
         },
         {"Registro : Registro do trecho", "Documento: 778"}},
        {E::tePrestDesacordo,
         "PRESTAÇÃO DE SERVIÇO EM DESACORDO",
         nullptr,
         "JUSTIFICATIVA",
         [](cte::TDetEvento& d) { d.xOBS = "Carga nao contratada"; },
         {"Carga nao contratada"}},
        {E::teGTV,
         "INFORMAÇÕES DA GTV",
         nullptr,
         "INFORMAÇÕES DO GTV",
         [](cte::TDetEvento& d) {
             auto& g = d.infGTV.New();
             g.nDoc = "4455";
             g.id = "GTV-9";
             // A second item is added to show that only the first one is printed: "segundo" does
             // not appear in the expected lines.
             d.infGTV.New().nDoc = "segundo";
         },
         {"Documento    : 4455", "Identificador: GTV-9"}},
        {E::teComprEntrega,
         "COMPROVANTE DE ENTREGA",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) {
             d.nDoc = "12345678901";
             d.xNome = "JOSE RECEBEDOR";
             // Coordinates print with six decimals and a comma, so this seven-decimal value is
             // rounded to -23,550520, keeping its last zero.
             d.latitude = -23.5505199;
             d.longitude = -46.633309;
         },
         {"Documento: 12345678901", "Nome     : JOSE RECEBEDOR", "Latitude : -23,550520",
          "Longitude: -46,633309"}},
        {E::teCancComprEntrega,
         "CANCELAMENTO DO COMPROVANTE DE ENTREGA",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) { d.nProtCE = "135260000000888"; },
         {"Protocolo do Evento de Cancelamento: 135260000000888"}},
        {E::teCancPrestDesacordo,
         "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) { d.nProt = "135260000000999"; },
         {"Protocolo do Evento de Prestação Cancelado: 135260000000999"}},
        {E::teInsucessoEntregaCTe,
         "INSUCESSO NA ENTREGA",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) {
             d.nProt = "135260000000555";
             d.dhTentativaEntrega =
                 platform::base::DateTimeToTDateTime(QDate(2026, 3, 3), QTime(9, 30, 0));
             d.nTentativa = 2;
             // Short values are filled up to six decimals: -22.9 prints as -22,900000.
             d.latitude = -22.9;
             d.longitude = -43.2;
             // A listed reason prints its own description, here "Recusa".
             d.tpMotivo = cte::TtpMotivo::tmRecusa;
             // The typed reason must stay off the sheet while tpMotivo is not tmOutro; the
             // opposite case is in SpecialCasesOfTheDescription.
             d.xJustMotivo = "nao impresso";
         },
         {"Protocolo: 135260000000555", "Data/Hora: 03/03/2026 09:30:00", "Tentativa: 2",
          "Latitude : -22,900000", "Longitude: -43,200000", "Motivo   : Recusa"}},
        {E::teCancInsucessoEntregaCTe,
         "CANCELAMENTO DO INSUCESSO NA ENTREGA",
         nullptr,
         "DESCRIÇÃO",
         [](cte::TDetEvento& d) { d.nProt = "135260000000444"; },
         {"Protocolo do Evento de Cancelamento: 135260000000444"}},
        {E::teVinculoPgto,
         "CARTA DE CORREÇÃO ELETRÔNICA",
         nullptr,
         nullptr,
         [](cte::TDetEvento&) {},
         {}},
    };
    for (const Caso& caso : casos) {
        // Names the case in a failure message, since every row runs through the same assertions.
        SCOPED_TRACE(caso.titulo);
        cte::TInfEventoCollectionItem& e = Evento(caso.tipo);
        caso.ajuste(e.InfEvento.detEvento);
        const PreparedReport r = Preparar(e, nullptr);
        ASSERT_EQ(r.PageCount(), 1);
        EXPECT_EQ(TextoQ(r, 0, "titulo"), QString::fromUtf8(caso.titulo));
        // A null tituloEvento means both titles are equal; in this table only the EPEC row
        // differs, its first title ending in " - EPEC".
        EXPECT_EQ(TextoQ(r, 0, "evento.titulo"),
                  QString::fromUtf8(caso.tituloEvento ? caso.tituloEvento : caso.titulo));
        EXPECT_EQ(Texto(r, 0, "titulo2"),
                  "Não possui valor fiscal, simples representação do evento indicado abaixo.");
        EXPECT_EQ(Texto(r, 0, "titulo3"),
                  "CONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ AUTORIZADORA.");
        if (caso.legenda) {
            EXPECT_EQ(TextoQ(r, 0, "condicoes.legenda"), QString::fromUtf8(caso.legenda));
            EXPECT_EQ(TextoQ(r, 0, "condicoes"), caso.linhas.join('\n'));
        } else {
            // The whole band is missing here, not just its text: these events are in production,
            // and a type outside the table gets the band only in homologation.
            EXPECT_EQ(Item(r, 0, "rlb_06_Condicoes"), nullptr);
        }
        EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr);
        // The corrections band depends on the type alone: the teCCe case adds no correction and
        // still has the band.
        EXPECT_EQ(Item(r, 0, "rlb_07_Correcao") != nullptr, caso.tipo == E::teCCe);
        // Without the document: title, event and conditions only.
        for (const char* bloco : {"rlb_02_Documento", "rlb_03_Emitente", "rlb_04_Tomador"}) {
            EXPECT_EQ(Item(r, 0, bloco), nullptr) << bloco;
        }
        EXPECT_NE(Item(r, 0, "rlb_05_Evento"), nullptr);
        EXPECT_NE(Item(r, 0, "rlb_10_Sistema"), nullptr);
        // Empties the batch so that the next case starts with its own single event; e refers to an
        // item of this batch and is not used after this point.
        fx_.EventoCTe().Evento.Clear();
    }
}

TEST_F(EventoDACTe, EventBlockAndFooter) {
    cte::TInfEventoCollectionItem& e = Evento(E::teCancelamento);
    const PreparedReport r = Preparar(e, nullptr);
    // The report title carries 000.000.001, which agrees with nSeqEvento (1) and not with the
    // document number 1234 in the key.
    EXPECT_EQ(form_->RLCTeEvento.Title, "Evento: 000.000.001");
    // The environment reads PRODUÇÃO although Evento does not set tpAmb, so the production text is
    // what an untouched event prints.
    ConferirPagina(r, 0,
                   {
                       {"orgao", "35"},
                       {"ambiente", "PRODUÇÃO"},
                       {"dataEvento", "04/03/2026 14:15:16"},
                       {"tipoEvento", "110111"},
                       {"descricaoEvento", "Cancelamento"},
                       {"sequencia", "1"},
                       {"status", "135 - Evento registrado e vinculado a CT-e"},
                       {"protocolo", "135260000000777 04/03/2026 14:16:00"},
                       {"horaImpressao", "DATA E HORA DA IMPRESSÃO: 05/03/2026 08:09:10"},
                       {"sistema", "Retaguarda - ANA"},
                   });
    EXPECT_EQ(Texto(r, 0, "rotulo.protocolo"), "N° PROTOCOLO");
    // The separator prints even when both are empty.
    dacte_.Sistema.clear();
    dacte_.Usuario.clear();
    EXPECT_EQ(Texto(Preparar(e, nullptr), 0, "sistema"), " - ");
}

// Uses one event and changes the CT-e between calls, so each step starts from the taker fields
// left by the step before.
TEST_F(EventoDACTe, WithTheDocumentItsIssuerAndTaker) {
    cte::TInfEventoCollectionItem& e = Evento(E::teCCe);
    const PreparedReport r = Preparar(e, &c_);
    EXPECT_EQ(Texto(r, 0, "modelo"), "57");
    EXPECT_EQ(Texto(r, 0, "serie"), QString::number(c_.ide().serie).toStdString());
    EXPECT_EQ(Texto(r, 0, "numero"), "000.001.234");
    EXPECT_EQ(TextoQ(r, 0, "emissao"), cte::FormatarDataHoraDACTe(c_.ide().dhEmi));
    // The key prints in eleven groups of four digits. It is the same key that Evento builds for
    // 1234, the number c_ also carries.
    EXPECT_EQ(Texto(r, 0, "chave"), "3526 0311 2223 3300 0181 5700 1000 0012 3411 2345 6780");
    EXPECT_NE(Item(r, 0, "codigoBarras"), nullptr);
    EXPECT_EQ(TextoQ(r, 0, "emitente.nome"), c_.Emit().xNome);
    EXPECT_EQ(TextoQ(r, 0, "emitente.cnpjcpf"), cte::FormatarCNPJCPFDACTe(c_.Emit().CNPJ));
    EXPECT_EQ(TextoQ(r, 0, "emitente.municipio"),
              c_.Emit().enderEmit().xMun + " - " + c_.Emit().enderEmit().UF);
    EXPECT_EQ(TextoQ(r, 0, "emitente.ie"), c_.Emit().IE);
    // The taker: toma4 with a name, else the party toma03 names.
    c_.ide().toma4().xNome.clear();
    // With toma4's name empty, toma03 decides: tmDestinatario makes the recipient's data print as
    // the taker.
    c_.ide().toma03().Toma = cte::TTomador::tmDestinatario;
    PreparedReport r2 = Preparar(e, &c_);
    EXPECT_EQ(TextoQ(r2, 0, "tomador.nome"), c_.dest().xNome);
    EXPECT_EQ(TextoQ(r2, 0, "tomador.cep"), cte::FormatarCEPDACTe(c_.dest().enderDest().CEP));
    // toma03 still points to the recipient, so this name appearing proves that a named toma4 comes
    // first.
    c_.ide().toma4().xNome = "TOMADOR QUATRO";
    // Eleven digits are formatted as a CPF, 123.456.789-09.
    c_.ide().toma4().CNPJCPF = "12345678909";
    EXPECT_EQ(Texto(Preparar(e, &c_), 0, "tomador.nome"), "TOMADOR QUATRO");
    EXPECT_EQ(Texto(Preparar(e, &c_), 0, "tomador.cnpjcpf"), "123.456.789-09");
    // A CT-e OS shows its own taker.
    c_.ide().modelo = 67;
    // toma4 still holds TOMADOR QUATRO from the step above, so the result shows that model 67
    // reads toma() ahead of it.
    c_.toma().xNome = "TOMADOR OS";
    c_.toma().enderToma().xLgr = "RUA DO TOMADOR";
    c_.toma().enderToma().nro = "5";
    PreparedReport os = Preparar(e, &c_);
    EXPECT_EQ(Texto(os, 0, "tomador.nome"), "TOMADOR OS");
    // Street and number are joined with a comma; the address parts left empty add nothing to the
    // text.
    EXPECT_EQ(Texto(os, 0, "tomador.endereco"), "RUA DO TOMADOR, 5");
}

// Prepares three events from one batch that is not cleared in between. Each sheet shows only the
// event handed to Preparar, so the homologation events do not affect the production one that
// follows.
TEST_F(EventoDACTe, HomologationWatermarkAndCorrections) {
    // An event outside the table prints the conditions block only for homologation.
    cte::TInfEventoCollectionItem& outro = Evento(E::teVinculoPgto);
    outro.InfEvento.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    PreparedReport r = Preparar(outro, nullptr);
    // This caption is the default of TCondicoesEvento, spelled differently from the correction
    // letter's "CONDIÇÕES DE USO"; with memo false there is no text element under it.
    EXPECT_EQ(Texto(r, 0, "condicoes.legenda"), "CONDICÕES DE USO");
    EXPECT_EQ(Item(r, 0, "condicoes"), nullptr);
    EXPECT_EQ(Texto(r, 0, "marcaDagua"), "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    EXPECT_EQ(Texto(r, 0, "ambiente"), "HOMOLOGAÇÃO - SEM VALOR FISCAL");

    cte::TInfEventoCollectionItem& epec = Evento(E::teEPEC);
    epec.InfEvento.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    epec.InfEvento.detEvento.xJust = "Contingencia";
    r = Preparar(epec, nullptr);
    // Only the beginning is compared, because the EPEC lines for the amounts and states follow
    // with values this test does not set.
    EXPECT_TRUE(TextoQ(r, 0, "condicoes").startsWith("Motivo do EPEC     : Contingencia\n"));
    EXPECT_NE(Item(r, 0, "marcaDagua"), nullptr);

    cte::TInfEventoCollectionItem& cce = Evento(E::teCCe);
    const char* const dados[][3] = {{"ide", "natOp", "PRESTACAO DE SERVICO"},
                                    {"compl", "xObs", "NOVA OBSERVACAO"},
                                    {"rem", "xNome", "REMETENTE CORRIGIDO"}};
    for (int i = 0; i < 3; ++i) {
        auto& c = cce.InfEvento.detEvento.infCorrecao.New();
        // Items are numbered from 1, so the three rows give "1\n2\n3" in the item column.
        c.nroItemAlterado = i + 1;
        c.grupoAlterado = dados[i][0];
        c.campoAlterado = dados[i][1];
        c.valorAlterado = dados[i][2];
    }
    r = Preparar(cce, nullptr);
    ConferirPagina(r, 0,
                   {
                       {"correcao.item", "1\n2\n3"},
                       {"correcao.grupo", "ide\ncompl\nrem"},
                       {"correcao.campo", "natOp\nxObs\nxNome"},
                   });
    EXPECT_EQ(Texto(r, 0, "correcao.valor"),
              "PRESTACAO DE SERVICO\nNOVA OBSERVACAO\nREMETENTE CORRIGIDO");
    for (const char* rotulo : {"ITEM", "GRUPO", "CAMPO", "VALOR"}) {
        // Find reports page -1 when the text is nowhere in the pages, so this only requires each
        // column heading to be present.
        EXPECT_NE(r.Find(rotulo).page, -1) << rotulo;
    }
    // Five lines of conditions have four line breaks between them; the corrections do not take
    // their place.
    EXPECT_EQ(TextoQ(r, 0, "condicoes").count('\n'), 4);
    EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr);
}

TEST_F(EventoDACTe, SpecialCasesOfTheDescription) {
    // A GTV event without items: only its caption.
    cte::TInfEventoCollectionItem& gtv = Evento(E::teGTV);
    PreparedReport r = Preparar(gtv, nullptr);
    EXPECT_EQ(Texto(r, 0, "condicoes.legenda"), "INFORMAÇÕES DO GTV");
    EXPECT_EQ(Texto(r, 0, "condicoes"), "");
    // A failed delivery for another reason prints the typed reason.
    cte::TInfEventoCollectionItem& ie = Evento(E::teInsucessoEntregaCTe);
    // tmOutro has no description worth printing, so the text typed in xJustMotivo takes its place
    // on the reason line.
    ie.InfEvento.detEvento.tpMotivo = cte::TtpMotivo::tmOutro;
    ie.InfEvento.detEvento.xJustMotivo = "Portaria fechada";
    r = Preparar(ie, nullptr);
    // The reason is the last line of the block, so checking the end is enough and the unset lines
    // above do not matter.
    EXPECT_TRUE(TextoQ(r, 0, "condicoes").endsWith("\nMotivo   : Portaria fechada"));
}

// Covers the whole way from the component to the files. Only CT-e 1234 is loaded, so the
// correction letter finds its document and the cancellation for 77 does not.
TEST_F(EventoDACTe, ComponentWritesEachEventAsPdf) {
    Carregar(1234);
    Evento(E::teCCe, 1234).InfEvento.detEvento.infCorrecao.New().valorAlterado = "VALOR NOVO";
    Evento(E::teCancelamento, 77).InfEvento.detEvento.xJust = "Motivo do cancelamento";
    dacte_.ImprimirEVENTOPDF();
    // After a batch, ArquivoPDF holds the path of each file written, separated by CR LF and in
    // event order.
    const QStringList arquivos = dacte_.ArquivoPDF.split("\r\n");
    ASSERT_EQ(arquivos.size(), 2);
    // The file name is the event's Id without its leading "ID", followed by the suffix.
    EXPECT_EQ(arquivos[0], dir_.path() +
                               "/11011135260311222333000181570010000012341123456780"
                               "01-procEventoCTe.pdf");
    EXPECT_EQ(arquivos[1], dir_.path() +
                               "/11011135260311222333000181570010000000771123456780"
                               "01-procEventoCTe.pdf");
    // The extracted text is normalized before the comparison: the padded "Motivo do Cancelamento
    // :" of the sheet is matched below with a single space before the colon.
    const QString cce = Normalizado(rt::PdfText(arquivos[0]));
    for (const char* t : {"CARTA DE CORREÇÃO ELETRÔNICA", "CONHECIMENTO DE TRANSPORTE ELETRÔNICO",
                          "EMITENTE", "TOMADOR DO SERVIÇO", "VALOR NOVO", "000.001.234"}) {
        EXPECT_TRUE(cce.contains(QString::fromUtf8(t))) << t;
    }
    // 595 x 842 points is A4 upright, 210 x 297 mm.
    EXPECT_TRUE(rt::RunTool("pdfinfo", {arquivos[0]}).contains("595 x 842 pts (A4)"));
    // The cancellation's document is not loaded: no document blocks.
    const QString canc = Normalizado(rt::PdfText(arquivos[1]));
    EXPECT_TRUE(canc.contains("Motivo do Cancelamento : Motivo do cancelamento"));
    EXPECT_FALSE(canc.contains("EMITENTE"));
    // The stream forms.
    QBuffer fluxo;
    fluxo.open(QIODevice::ReadWrite);
    dacte_.ImprimirEVENTOPDF(fluxo);
    // Both events go into the same stream as two complete PDFs, one after the other, so the
    // "%PDF-" header is found twice.
    EXPECT_EQ(fluxo.data().count("%PDF-"), 2);
    QBuffer um;
    um.open(QIODevice::ReadWrite);
    // A given CT-e limits the stream to one event, hence a single header even though the batch
    // still has two events.
    dacte_.ImprimirEVENTOPDF(um, &fx_.Conhecimentos().Items(0).CTe());
    EXPECT_EQ(um.data().count("%PDF-"), 1);
    // Printing sends one job per event.
    dacte_.ImprimirEVENTO();
    EXPECT_EQ(saida_.trabalhos.size(), 2u);
}

}  // namespace
}  // namespace transport::teste
