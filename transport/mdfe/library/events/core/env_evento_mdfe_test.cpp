// The MDF-e event request: a hand-written golden eventoMDFe for every event kind, each signed
// and checked against the official schemas (the request and its detail group), and the
// identifier, author, payment and limit rules as a table.

#include "transport/mdfe/library/events/core/env_evento_mdfe.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/escrita_evento_teste.h"
#include "transport/testing/evento_esquema_teste.h"

namespace transport::mdfe {
namespace {

using E = dfe::TFxTipoEvento;

// Takes a day of March 2026 and a full hour, so Momento(10, 10) is the 2026-03-10T10:00:00 that
// Cabeca expects in dhEvento. The value is built from a plain date and time; the -03:00 of the
// expected text is added when it is written.
TDateTime Momento(int dia, int hora) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 3, dia), QTime(hora, 0));
}

// Month comes before day: Dia(4, 10) is 10 April 2026 and appears in the golden text as
// 2026-04-10.
TDateTime Dia(int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(2026, mes, dia));
}

// Every argument is fixed or given by the caller, so calling it again yields the same key. The
// expected texts rely on this: they call Chave() themselves instead of storing the digits. The key
// starts with 35, which is the cOrgao the golden header shows.
QString Chave(int serie = 1, const char* doc = "11222333000181") {
    return dfe::util::GerarChaveAcesso(35, QString::fromLatin1(doc), serie, -1, 58, 12345678, 1, 10,
                                       QDate(2026, 3, 2));
}

// Only the number varies, so ChaveNFe(55) and ChaveNFe(56) are two different keys that the
// expected text can rebuild.
QString ChaveNFe(int numero) {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 87654321, 1,
                                       numero, QDate(2026, 3, 1));
}

// A cash payment (its installments are not written) and a term payment.
void Pagamentos(TinfPagCollection& pags) {
    // Each call appends two payments to the list. The reference a is not used after the second
    // New(), so nothing here depends on the list keeping earlier references valid while it grows.
    TinfPagCollectionItem& a = pags.New();
    a.xNome = "TRANSPORTADORA LTDA";
    // Given with punctuation but expected as the bare 14 digits inside CNPJ. The second payment
    // has 11 digits and is expected inside CPF, so the two entries cover both element names.
    a.CNPJCPF = "11.222.333/0001-81";
    a.Comp().New() = {TComp::tcFrete, Currency::FromInt(1500), ""};
    a.Comp().New() = {TComp::tcValePedagio, Currency::FromDoubleBankers(120.5), ""};
    // The sum of the two components: 1500.00 + 120.50 = 1620.50.
    a.vContrato = Currency::FromDoubleBankers(1620.5);
    a.indPag = TIndPag::ipVista;
    a.infPrazo().New() = {1, Dia(4, 10), Currency::FromInt(1)};
    a.infBanc().PIX = "11222333000181";
    // Set next to a PIX key to show which one wins: the expected infBanc of this payment holds PIX
    // and no codBanco.
    a.infBanc().codBanco = "001";
    TinfPagCollectionItem& b = pags.New();
    b.CNPJCPF = "12345678909";
    // The one component with a description, and so the one that has xComp in the expected text; an
    // empty string leaves the element out.
    b.Comp().New() = {TComp::tcOutros, Currency::FromInt(300), "SEGURO DA CARGA"};
    b.vContrato = Currency::FromInt(300);
    b.indPag = TIndPag::ipPrazo;
    // The advance and the two installments make up the contract value: 100 + 100 + 100 = 300.
    b.vAdiant = Currency::FromInt(100);
    b.indAntecipaAdiant = dfe::TIndicador::tiSim;
    b.infPrazo().New() = {1, Dia(4, 10), Currency::FromInt(100)};
    // Installment numbers are padded to three digits, so 2 is written as 002.
    b.infPrazo().New() = {2, Dia(5, 10), Currency::FromInt(100)};
    b.tpAntecip = TtpAntecip::taPermiteAntecipar;
    b.infBanc().codBanco = "001";
    b.infBanc().codAgencia = "1234";
}

// The exact text of the two payments above, in order. The 110116 and 110118 rows share it, so a
// change to Pagamentos or to the payment writer has to be matched here once and affects both
// events.
const char* const kPagamentos =
    "<infPag><xNome>TRANSPORTADORA LTDA</xNome><CNPJ>11222333000181</CNPJ><Comp><tpComp>04"
    "</tpComp><vComp>1500.00</vComp></Comp><Comp><tpComp>01</tpComp><vComp>120.50</vComp>"
    "</Comp><vContrato>1620.50</vContrato><indPag>0</indPag><infBanc><PIX>11222333000181</PIX>"
    "</infBanc></infPag><infPag><CPF>12345678909</CPF><Comp><tpComp>99</tpComp><vComp>300.00"
    "</vComp><xComp>SEGURO DA CARGA</xComp></Comp><vContrato>300.00</vContrato><indPag>1"
    "</indPag><vAdiant>100.00</vAdiant><indAntecipaAdiant>1</indAntecipaAdiant><infPrazo>"
    "<nParcela>001</nParcela><dVenc>2026-04-10</dVenc><vParcela>100.00</vParcela></infPrazo>"
    "<infPrazo><nParcela>002</nParcela><dVenc>2026-05-10</dVenc><vParcela>100.00</vParcela>"
    "</infPrazo><tpAntecip>1</tpAntecip><infBanc><codBanco>001</codBanco><codAgencia>1234"
    "</codAgencia></infBanc></infPag>";

// One golden case: preencher fills the detail of a new event, and grupo is the full text that
// detail must produce inside detEvento. The schema name cannot be derived from the element name:
// evIncDFeMDFe is checked by evInclusaoDFeMDFe_v3.00.xsd.
struct CasoKind {
    const char* nome;
    E tipo;
    // Used twice in the expected header, inside the Id and as tpEvento.
    const char* codigo;
    std::function<void(TDetEvento&)> preencher;
    // A QString and not a literal because some rows join in keys or kPagamentos at run time.
    QString grupo;
    const char* elemento;
    const char* esquema;
};

// Builds the table anew at each call. The loop that uses it iterates over the returned temporary,
// which the range-for keeps alive until its end.
std::vector<CasoKind> Casos() {
    return {
        {"cancelamento", E::teCancelamento, "110111",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             d.xJust = "ERRO NA EMISSAO DO MANIFESTO";
         },
         "<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>958260000000001</nProt><xJust>"
         "ERRO NA EMISSAO DO MANIFESTO</xJust></evCancMDFe>",
         "evCancMDFe", "evCancMDFe_v3.00.xsd"},
        {"encerramento", E::teEncerramento, "110112",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             d.dtEnc = Dia(3, 10);
             // State 41 and a municipality starting with 41 differ from the 35 of the key, so the
             // test would notice a writer that took the closing place from the key instead of the
             // detail.
             d.cUF = 41;
             d.cMun = 4106902;
         },
         "<evEncMDFe><descEvento>Encerramento</descEvento><nProt>958260000000001</nProt><dtEnc>"
         "2026-03-10</dtEnc><cUF>41</cUF><cMun>4106902</cMun></evEncMDFe>",
         "evEncMDFe", "evEncMDFe_v3.00.xsd"},
        {"encerramento por terceiro", E::teEncerramento, "110112",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             d.dtEnc = Dia(3, 10);
             d.cUF = 41;
             d.cMun = 4106902;
             // The one input that differs from the row above. With the default tiNao the element
             // is left out altogether, not written with another value.
             d.indEncPorTerceiro = dfe::TIndicador::tiSim;
         },
         "<evEncMDFe><descEvento>Encerramento</descEvento><nProt>958260000000001</nProt><dtEnc>"
         "2026-03-10</dtEnc><cUF>41</cUF><cMun>4106902</cMun><indEncPorTerceiro>1"
         "</indEncPorTerceiro></evEncMDFe>",
         "evEncMDFe", "evEncMDFe_v3.00.xsd"},
        {"inclusao de condutor", E::teInclusaoCondutor, "110114",
         [](TDetEvento& d) {
             // Filled although the expected group has no nProt: this kind must not write it even
             // when the caller supplies it.
             d.nProt = "958260000000001";
             d.xNome = "JOSE DOS SANTOS";
             d.CPF = "12345678909";
         },
         "<evIncCondutorMDFe><descEvento>Inclusao Condutor</descEvento><condutor><xNome>JOSE DOS "
         "SANTOS</xNome><CPF>12345678909</CPF></condutor></evIncCondutorMDFe>",
         "evIncCondutorMDFe", "evIncCondutorMDFe_v3.00.xsd"},
        {"inclusao de DF-e", E::teInclusaoDFe, "110115",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             d.cMunCarrega = 3550308;
             d.xMunCarrega = "SAO PAULO";
             // The braces follow the member order: municipality code, municipality name, NF-e key.
             // Two entries prove that infDoc repeats and keeps the order of the list.
             d.infDoc.New() = {4106902, "CURITIBA", ChaveNFe(55)};
             d.infDoc.New() = {4113700, "LONDRINA", ChaveNFe(56)};
         },
         "<evIncDFeMDFe><descEvento>Inclusao DF-e</descEvento><nProt>958260000000001</nProt>"
         "<cMunCarrega>3550308</cMunCarrega><xMunCarrega>SAO PAULO</xMunCarrega><infDoc>"
         "<cMunDescarga>4106902</cMunDescarga><xMunDescarga>CURITIBA</xMunDescarga><chNFe>" +
             ChaveNFe(55) +
             "</chNFe></infDoc><infDoc><cMunDescarga>4113700</cMunDescarga><xMunDescarga>"
             "LONDRINA</xMunDescarga><chNFe>" +
             ChaveNFe(56) + "</chNFe></infDoc></evIncDFeMDFe>",
         "evIncDFeMDFe", "evInclusaoDFeMDFe_v3.00.xsd"},
        {"pagamento da operacao", E::tePagamentoOperacao, "110116",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             // qtdViagens is 2 and nroViagem is 1. Both are padded to five digits, giving 00002
             // and 00001.
             d.infViagens = {2, 1};
             Pagamentos(d.infPag);
         },
         "<evPagtoOperMDFe><descEvento>Pagamento Operacao MDF-e</descEvento><nProt>"
         "958260000000001</nProt><infViagens><qtdViagens>00002</qtdViagens><nroViagem>00001"
         "</nroViagem></infViagens>" +
             QString::fromLatin1(kPagamentos) + "</evPagtoOperMDFe>",
         "evPagtoOperMDFe", "evPagtoOperMDFe_v3.00.xsd"},
        {"confirmacao do servico", E::teConfirmaServMDFe, "110117",
         [](TDetEvento& d) { d.nProt = "958260000000001"; },
         "<evConfirmaServMDFe><descEvento>Confirmacao Servico Transporte</descEvento><nProt>"
         "958260000000001</nProt></evConfirmaServMDFe>",
         "evConfirmaServMDFe", "evConfirmaServMDFe_v3.00.xsd"},
        {"alteracao do pagamento", E::teAlteracaoPagtoServMDFe, "110118",
         [](TDetEvento& d) {
             d.nProt = "958260000000001";
             // The same payments as in 110116, but this group has no infViagens between nProt and
             // the first infPag.
             Pagamentos(d.infPag);
         },
         "<evAlteracaoPagtoServMDFe><descEvento>Alteracao Pagamento Servico MDFe</descEvento>"
         "<nProt>958260000000001</nProt>" +
             QString::fromLatin1(kPagamentos) + "</evAlteracaoPagtoServMDFe>",
         "evAlteracaoPagtoServMDFe", "evAlteracaoPagtoServMDFe_v3.00.xsd"},
    };
}

// Adapts the shared event-writing fixture to the MDF-e by handing it the request and event types
// plus pointers to the members that hold the key and the author. NovoNaChave, GerarUnico, Gerar
// and lote_ come from that base.
class EventoMDFeTest : public teste::EscritaEventoTeste<TEventoMDFe, TInfEvento> {
protected:
    // The second argument sets the form of the alerts, and the rule table depends on it: an alert
    // reads like HP07|ID|ID de Evento inválido. Changing it would break each check that looks for
    // an alert text.
    EventoMDFeTest()
        : EscritaEventoTeste("3.00", "%ID%|%TAG%|%MSG%", &TInfEvento::chMDFe, &TInfEvento::CNPJCPF,
                             "11222333000181", Momento(10, 10)) {}
    // The reference is to the entry the next Gerar() writes, so a test changes the event through
    // it before generating.
    TInfEvento& Novo(E tipo, const QString& chave = Chave()) { return NovoNaChave(tipo, chave); }
    // The expected request up to the opening of detEvento; the caller appends the group and the
    // closing tags. The Id joins "ID", the six-digit code, the key and the sequence in two digits,
    // so sequence 1 ends it in 01 while nSeqEvento itself stays 1.
    static QString Cabeca(const char* codigo) {
        const QString k = Chave();
        return "<eventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
               "<infEvento Id=\"ID" +
               QString::fromLatin1(codigo) + k +
               "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chMDFe>" + k +
               "</chMDFe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>" + codigo +
               "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\">";
    }
};

// Generates each row of Casos() for the same key, compares the whole text, then signs it and
// validates it. The exact comparison fixes element order and number formats that a schema check
// alone might let pass.
TEST_F(EventoMDFeTest, GoldenRequestOfEveryKindValidatesSigned) {
    teste::AssinaturaEvento assinatura;
    for (const CasoKind& c : Casos()) {
        SCOPED_TRACE(c.nome);
        const QString xml = GerarUnico(c.tipo, Chave(), c.preencher);
        // Compared as std::string so that a failure prints both texts in readable form.
        EXPECT_EQ(
            xml.toStdString(),
            (Cabeca(c.codigo) + c.grupo + "</detEvento></infEvento></eventoMDFe>").toStdString());
        // The golden inputs also have to satisfy the writer's own rules: a matching text with an
        // alert still fails.
        EXPECT_TRUE(lote_.ListaDeAlertas().isEmpty())
            << lote_.ListaDeAlertas().join('\n').toStdString();
        // The request is checked against eventoMDFe_v3.00.xsd and the group named by elemento
        // against its own schema.
        assinatura.ConferirAssinado(xml, "eventoMDFe", "MDFE/3.0", "eventoMDFe_v3.00.xsd",
                                    c.elemento, QString::fromLatin1(kNameSpaceMDFe), c.esquema);
    }
}

// One rule of the request: how the entry is changed and what the request then holds.
struct CasoRegra {
    // Also becomes the test name after the replacements at the end of the table, so it has to be
    // unique and hold nothing but ASCII letters, digits, spaces, commas and hyphens.
    const char* nome;
    E tipo;
    // Receives the request list as well as the event, since one rule changes an option of the
    // writer.
    std::function<void(TInfEvento&, TEventoMDFe&)> ajustar;
    // Receives the event as it stands after generation, which lets a rule check the Id the writer
    // assigned.
    std::function<void(const QString& xml, const TInfEvento&, const QStringList& alertas)> conferir;
};

// The lambdas capture nothing and call Chave() when a test runs, not when this array is
// initialized.
const CasoRegra kRegras[] = {
    {"sequencia 1 e 12", E::teCancelamento,
     [](TInfEvento& ev, TEventoMDFe&) { ev.nSeqEvento = 12; },
     [](const QString& xml, const TInfEvento& ev, const QStringList&) {
         // The sequence takes two places at the end of the Id, so 12 stands as it is where 1 would
         // give 01.
         EXPECT_EQ(ev.Id, "ID110111" + Chave() + "12");
         EXPECT_TRUE(xml.contains("<nSeqEvento>12</nSeqEvento>"));
     }},
    {"chave com prefixo", E::teCancelamento,
     [](TInfEvento& ev, TEventoMDFe&) { ev.chMDFe = "MDFe" + Chave(); },
     [](const QString& xml, const TInfEvento& ev, const QStringList&) {
         // The prefix is dropped for the Id but stays in the chMDFe element, which repeats the
         // field as the caller set it.
         EXPECT_EQ(ev.Id, "ID110111" + Chave() + "01");
         EXPECT_TRUE(xml.contains("<chMDFe>MDFe" + Chave() + "</chMDFe>"));
     }},
    {"autor da chave", E::teCancelamento, [](TInfEvento& ev, TEventoMDFe&) { ev.CNPJCPF.clear(); },
     [](const QString& xml, const TInfEvento&, const QStringList&) {
         // With no author given, the writer takes the CNPJ contained in the key.
         EXPECT_TRUE(xml.contains("<CNPJ>11222333000181</CNPJ>"));
     }},
    {"CPF de serie 920", E::teCancelamento,
     [](TInfEvento& ev, TEventoMDFe&) {
         // The author arrives as 14 digits, three zeros before the 11 digits of a CPF. With a key
         // of series 920 the writer must strip them and use the CPF element; the same 14 digits in
         // CNPJ would name another kind of author.
         ev.chMDFe = Chave(920, "12345678909");
         ev.CNPJCPF = "00012345678909";
     },
     [](const QString& xml, const TInfEvento&, const QStringList& alertas) {
         EXPECT_TRUE(xml.contains("<CPF>12345678909</CPF>")) << xml.toStdString();
         EXPECT_FALSE(alertas.contains("HP11|CPF|Conteúdo inválido"));
     }},
    {"condutor sem protocolo", E::teInclusaoCondutor,
     [](TInfEvento& ev, TEventoMDFe&) { ev.detEvento.nProt = "958260000000001"; },
     [](const QString& xml, const TInfEvento&, const QStringList&) {
         // Searches the whole request, so the protocol may not show up outside the group either.
         EXPECT_FALSE(xml.contains("nProt"));
     }},
    {"a vista sem parcelas, sem antecipacao, PIX antes do banco", E::tePagamentoOperacao,
     [](TInfEvento& ev, TEventoMDFe&) { Pagamentos(ev.detEvento.infPag); },
     [](const QString& xml, const TInfEvento&, const QStringList&) {
         // Cut at the first closing tag because the second payment does have installments and
         // tpAntecip; a search in the full text would find those.
         const QString primeiro = xml.mid(0, xml.indexOf("</infPag>"));
         EXPECT_FALSE(primeiro.contains("infPrazo"));
         EXPECT_FALSE(primeiro.contains("tpAntecip"));
         EXPECT_TRUE(primeiro.contains("<infBanc><PIX>11222333000181</PIX></infBanc>"));
     }},
    {"991 pagamentos", E::tePagamentoOperacao,
     [](TInfEvento& ev, TEventoMDFe&) {
         // One more than the maximum of 990, the smallest count that triggers the alert.
         for (int i = 0; i < 991; ++i) {
             TinfPagCollectionItem& p = ev.detEvento.infPag.New();
             p.CNPJCPF = "12345678909";
             p.Comp().New() = {TComp::tcFrete, Currency::FromInt(1), ""};
             p.infBanc().PIX = "chave";
         }
     },
     [](const QString& xml, const TInfEvento&, const QStringList& alertas) {
         // Exceeding the limit does not shorten the list: all 991 payments are written, and the
         // alert is given once for the list, not once per extra payment.
         EXPECT_EQ(xml.count("<infPag>"), 991);
         EXPECT_EQ(alertas.count(
                       "#1|infPag|Número de ocorrências maior que o máximo permitido - Máximo 990"),
                   1);
     }},
    {"Id curto", E::teCancelamento, [](TInfEvento& ev, TEventoMDFe&) { ev.chMDFe = "3526"; },
     [](const QString&, const TInfEvento& ev, const QStringList& alertas) {
         // The parts are joined without padding: ID + 110111 + 3526 + 01. The malformed Id is
         // still stored and written, and the alert is what reports it.
         EXPECT_EQ(ev.Id, "ID110111352601");
         EXPECT_TRUE(alertas.contains("HP07|ID|ID de Evento inválido"));
     }},
    {"sem quebras de linha", E::teCancelamento,
     [](TInfEvento& ev, TEventoMDFe& l) {
         // Two sources of line breaks at once, the indentation option and the text of the
         // justification; neither may reach the request.
         l.Opcoes().IdentarXML = true;
         ev.detEvento.xJust = "PRIMEIRA LINHA\nSEGUNDA LINHA";
     },
     [](const QString& xml, const TInfEvento&, const QStringList&) {
         EXPECT_FALSE(xml.contains('\n'));
         EXPECT_FALSE(xml.contains('\r'));
     }},
    {"tipo fora da tabela", E::teEncerramentoFisco, [](TInfEvento&, TEventoMDFe&) {},
     [](const QString& xml, const TInfEvento&, const QStringList&) {
         // The code comes from the conversion table, which knows this type, while the group table
         // has no row for it. The detail is therefore an empty element with separate opening and
         // closing tags.
         EXPECT_TRUE(xml.contains("<tpEvento>310112</tpEvento>"));
         EXPECT_TRUE(xml.contains("<detEvento versaoEvento=\"3.00\"></detEvento>"));
     }},
};

class RegraEventoMDFe : public EventoMDFeTest, public ::testing::WithParamInterface<CasoRegra> {};

// The order matters: the rule changes the new event, generation reads it, and the check then takes
// the entry back from the list along with the alerts of that run.
TEST_P(RegraEventoMDFe, Request) {
    TInfEvento& ev = Novo(GetParam().tipo);
    GetParam().ajustar(ev, lote_);
    const QString xml = Gerar();
    GetParam().conferir(xml, lote_.Evento.Items(0).InfEvento, lote_.ListaDeAlertas());
}

INSTANTIATE_TEST_SUITE_P(Regras, RegraEventoMDFe, ::testing::ValuesIn(kRegras),
                         [](const auto& info) {
                             QString n = QString::fromLatin1(info.param.nome);
                             // GoogleTest accepts only letters, digits and underscores here. A
                             // comma followed by a space becomes two underscores, as in
                             // parcelas__sem.
                             n.replace(' ', '_').replace(',', '_').replace('-', '_');
                             return n.toStdString();
                         });

TEST_F(EventoMDFeTest, FileNamesAndEmptyList) {
    // Has to come before Novo, while the list is still empty: there is no first entry to write.
    EXPECT_THROW(lote_.GerarXml(), std::out_of_range);
    Novo(E::teCancelamento);
    const std::pair<E, const char*> casos[] = {
        {E::teCancelamento, "-can-eve.xml"},           {E::teEncerramento, "-ped-eve.xml"},
        {E::teInclusaoCondutor, "-inc-eve.xml"},       {E::teInclusaoDFe, "-inc-eve.xml"},
        {E::tePagamentoOperacao, "-pag-eve.xml"},      {E::teConfirmaServMDFe, "-ser-eve.xml"},
        {E::teAlteracaoPagtoServMDFe, "-alt-eve.xml"},
    };
    // The entry stays a cancellation throughout, so the suffix comes from the type passed in and
    // only the key from the entry. Both inclusion kinds share -inc-eve.xml and thus give the same
    // name for one key.
    for (const auto& [tipo, sufixo] : casos)
        EXPECT_EQ(lote_.ObterNomeArquivo(tipo), Chave() + sufixo);
    // Written as try and catch because the message is checked as well as the type.
    try {
        lote_.ObterNomeArquivo(E::teEncerramentoFisco);
        ADD_FAILURE() << "no exception";
    } catch (const EventoException& e) {
        EXPECT_EQ(e.Mensagem(), "Obter nome do arquivo de Evento não Implementado!");
    }
    // A key with path characters raises the exception instead of becoming part of a file name.
    // This comes last because it spoils the entry the checks above use.
    lote_.Evento.Items(0).InfEvento.chMDFe = "../" + Chave();
    EXPECT_THROW(lote_.ObterNomeArquivo(E::teCancelamento), EventoException);
}

TEST_F(EventoMDFeTest, EventTextsOfTheCodeTables) {
    const struct {
        E tipo;
        const char* codigo;
        const char* desc;
    } linhas[] = {
        {E::teCancelamento, "110111", "Cancelamento"},
        {E::teEncerramento, "110112", "Encerramento"},
        {E::teInclusaoCondutor, "110114", "Inclusao Condutor"},
        {E::teInclusaoDFe, "110115", "Inclusao DF-e"},
        {E::tePagamentoOperacao, "110116", "Pagamento Operacao MDF-e"},
        {E::teConfirmaServMDFe, "110117", "Confirmacao Servico Transporte"},
        {E::teAlteracaoPagtoServMDFe, "110118", "Alteracao Pagamento Servico MDFe"},
        {E::teEncerramentoFisco, "310112", "Encerramento Fisco"},
    };
    // The member functions and the free conversion functions must agree for each type, including
    // 310112, which has texts although the writer has no group for it.
    for (const auto& l : linhas) {
        TInfEvento ev;
        ev.tpEvento = l.tipo;
        EXPECT_EQ(ev.TipoEvento(), l.codigo);
        EXPECT_EQ(ev.DescEvento(), l.desc);
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(l.tipo), DescricaoTipoEvento(l.tipo));
    }
    // The display text is not the descEvento of the request, which is just Cancelamento.
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(E::teCancelamento), "CANCELAMENTO DO MDF-e");
    TInfEvento ev;
    EXPECT_EQ(ev.nSeqEvento, 0);
    EXPECT_EQ(ev.detEvento.indEncPorTerceiro, dfe::TIndicador::tiNao);
    // With no stored code the first two digits of the key count, here replaced by 41. Once 35 is
    // set it wins, although the key still starts with 41.
    ev.chMDFe = "41" + Chave().mid(2);
    EXPECT_EQ(ev.cOrgao(), 41);
    ev.SetcOrgao(35);
    EXPECT_EQ(ev.cOrgao(), 35);
}

}  // namespace
}  // namespace transport::mdfe
