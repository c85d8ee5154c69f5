/*
 * Exercises the issue, substitution and query hooks that the own-layout base supplies, through a
 * small derived provider plugged into a real component. The tests either call one Preparar hook
 * directly on a response, or run a whole service on the response that the component owns. Results
 * are read back from the error list, from the message parameters the provider keeps, and from the
 * transport record, which shows whether a client was ever created. Writer, reader and transport
 * are the recording doubles of the teste namespace, so the XML expected here is the double's short
 * DPS document.
 */
#include "nfse/library/provider/core/provedor_proprio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/provider/core/testing/provedor_base_teste.h"

namespace nfse::library {
namespace {

using teste::RegistroGlue;
using teste::RegistroTransporte;

// A provider on the own-layout base that keeps the parameters its issue message hook receives.
class ProvedorProprioTeste : public TFxNFSeProviderProprio {
public:
    using TFxNFSeProviderProprio::TFxNFSeProviderProprio;
    // The writer keeps a reference to Glue and still writes to it when destroyed, so it must not
    // outlive this provider.
    std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe&) override {
        return std::make_unique<teste::EscritorTeste>(Glue);
    }
    std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe&) override {
        return std::make_unique<teste::LeitorTeste>(Glue);
    }
    // Each client built raises Transporte.criados, so a count of zero after a service shows that
    // it stopped before the transport.
    std::unique_ptr<TFxNFSeXWebservice> CriarServiceClient(TMetodo metodo) override {
        return std::make_unique<teste::TransporteGravador>(Componente(), metodo, Transporte);
    }
    // Params keeps its old value when a preparation ends in errors before reaching this hook, so
    // check the error list before reading it.
    void GerarMsgDadosEmitir(TNFSeEmiteResponse&, TNFSeParamsResponse& p) override { Params = p; }
    // One class serves two cases: with the flag off the base hook runs and raises, with it on the
    // parameters are kept for inspection.
    void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r,
                                    TNFSeParamsResponse& p) override {
        if (CapturarSubstituicao)
            Params = p;
        else
            TFxNFSeProviderProprio::GerarMsgDadosSubstituiNFSe(r, p);
    }
    // Only the query by key is overridden; the other kinds fall through to the base, which is what
    // the dispatch test relies on.
    void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) override {
        Preparados << "chave";
        r.ArquivoEnvio = "<ConsultarNfseChave/>";
    }

    RegistroGlue Glue;
    RegistroTransporte Transporte;
    TNFSeParamsResponse Params;
    QStringList Preparados;
    bool CapturarSubstituicao = false;
};

// Members are destroyed in reverse order: the provider reference goes first, then the component,
// and the temporary directory last, once nothing can write into it.
class ProvedorProprio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The factory must be registered before SetProvedor, whose result is read back through
        // Provider(). The static cast below checks nothing at run time; it holds because this
        // factory builds that very type.
        TFxNFSeXProviderManager::Registrar(
            TnfseProvedor::proPadraoNacional, [](TFxNFSeX& x) -> std::shared_ptr<IFxNFSeXProvider> {
                return TFxNFSeXProvider::Criar<ProvedorProprioTeste>(&x);
            });
        c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        p = std::static_pointer_cast<ProvedorProprioTeste>(c.Provider());
        ASSERT_TRUE(p);
        // The doubles write documents that follow no real schema, so validation has to be off for
        // the preparations to get through.
        p->ConfigSchemas().Validar = false;
        c.Configuracoes().Arquivos().SetPathSalvar(dir.filePath("salvar"));
        c.Configuracoes().Arquivos().PathRPS = dir.filePath("rps");
        c.Configuracoes().Arquivos().Salvar = true;
    }
    // The registry is reached through a static call and outlives the fixture, so the entry is
    // overwritten with an empty factory; otherwise later tests in the same process would get this
    // provider.
    void TearDown() override {
        TFxNFSeXProviderManager::Registrar(TnfseProvedor::proPadraoNacional, {});
    }
    // Replaces the whole list with n documents numbered "1" to "n"; zero leaves it empty, which
    // the X002 cases need.
    void Notas(int n) {
        c.NotasFiscais().Clear();
        for (int i = 1; i <= n; ++i)
            c.NotasFiscais().New().NFSe().IdentificacaoRps.Numero = QString::number(i);
    }

    QTemporaryDir dir;
    TFxNFSeX c;
    std::shared_ptr<ProvedorProprioTeste> p;
};

TEST_F(ProvedorProprio, LayoutAndIssueChecks) {
    EXPECT_EQ(p->ConfigGeral().Layout, TLayout::loProprio);
    // Each row breaks a single rule, because the whole list of codes is compared. The empty batch
    // therefore sets its minimum to 0, so that X005 does not join X002. The last two rows share
    // the same counts, one document against a minimum of 2: the batch mode reports X005, the
    // unitary mode nothing.
    const struct {
        QString lote;
        int notas, max, min;
        TmodoEnvio modo;
        QStringList codigos;
        QString texto;
    } casos[] = {
        {"", 1, 50, 1, TmodoEnvio::meLoteAssincrono, {"X111"}, "Número do Lote não informado."},
        {"1",
         0,
         50,
         0,
         TmodoEnvio::meLoteAssincrono,
         {"X002"},
         "Nenhum RPS adicionado ao componente."},
        {"1",
         3,
         2,
         1,
         TmodoEnvio::meLoteAssincrono,
         {"X003"},
         "Conjunto de RPS transmitidos (máximo de 2 RPS) excedido. Quantidade atual: 3"},
        {"1",
         1,
         50,
         2,
         TmodoEnvio::meLoteAssincrono,
         {"X005"},
         "Conjunto de RPS transmitidos (mínimo de 2 RPS). Quantidade atual: 1"},
        {"1", 1, 50, 2, TmodoEnvio::meUnitario, {}, ""},
    };
    for (const auto& caso : casos) {
        Notas(caso.notas);
        // A new response for each row keeps the errors of one case out of the next.
        TNFSeEmiteResponse r;
        r.NumeroLote = caso.lote;
        r.MaxRps = caso.max;
        r.MinRps = caso.min;
        r.ModoEnvio = caso.modo;
        p->PrepararEmitir(r);
        QStringList codigos;
        for (int i = 0; i < r.Erros().Count(); ++i)
            codigos << r.Erros().Items(i).Codigo;
        EXPECT_EQ(codigos, caso.codigos) << caso.texto.toStdString();
        // The row without errors has no item 0 to read.
        if (!caso.texto.isEmpty()) {
            EXPECT_EQ(r.Erros().Items(0).Descricao, caso.texto);
        }
    }
}

TEST_F(ProvedorProprio, IssueParametersForTheMessageHook) {
    Notas(2);
    // One document already has its own batch number and the other has none: the preparation must
    // fill the empty one with "9" and leave "proprio" alone.
    c.NotasFiscais().Items(1).NFSe().NumeroLote = "proprio";
    TConfigMsgDados& m = p->ConfigMsgDados();
    m.LoteRps.xmlns = "http://lote";
    // Differs from the batch namespace, so a second declaration is expected, bound to the
    // PrefixoTS prefix.
    m.XmlRps.xmlns = "http://tipos";
    m.Prefixo = "ns1";
    m.PrefixoTS = "tc";
    m.GerarNSLoteRps = true;
    p->ConfigWebServices().AtribVerLote = "versao";
    p->ConfigWebServices().VersaoDados = "2.04";
    TNFSeEmiteResponse r;
    r.NumeroLote = "9";
    r.MaxRps = 50;
    r.MinRps = 1;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    p->PrepararEmitir(r);
    // Stops here on errors, since the message hook would not have run and Params would hold
    // nothing to compare.
    ASSERT_EQ(r.Erros().Count(), 0);
    const TNFSeParamsResponse& q = p->Params;
    EXPECT_EQ(q.TagEnvio, "EnviarLoteRpsEnvio");
    EXPECT_EQ(q.NameSpace, " xmlns:ns1=\"http://lote\" xmlns:tc=\"http://tipos\"");
    // Follows GerarNSLoteRps: filled while the flag is on, empty in the second half of the test
    // where it is off.
    EXPECT_EQ(q.NameSpace2, q.NameSpace);
    EXPECT_EQ(q.Prefixo, "ns1:");
    EXPECT_EQ(q.Prefixo2, "tc:");
    EXPECT_EQ(q.IdAttr, " Id=\"Lote_9\"");
    // The attribute name comes from AtribVerLote and the value from VersaoDados. Clearing the name
    // alone, as done below, is enough to drop the attribute.
    EXPECT_EQ(q.Versao, " versao=\"2.04\"");
    // The documents are joined in list order with nothing between them, and the opening DPS tag of
    // each gives way to the prefixed RPS element.
    EXPECT_EQ(q.Xml, "<tc:Rps><nDPS>1</nDPS></DPS><tc:Rps><nDPS>2</nDPS></DPS>");
    EXPECT_EQ(c.NotasFiscais().Items(0).NFSe().NumeroLote, "9");
    EXPECT_EQ(c.NotasFiscais().Items(1).NFSe().NumeroLote, "proprio");
    EXPECT_TRUE(QFile::exists(c.NotasFiscais().Items(0).NomeArqRps));

    // Same namespace for the RPS, no prefixes: one declaration; the unitary mode's element.
    m.Prefixo.clear();
    m.PrefixoTS.clear();
    m.XmlRps.xmlns = "http://lote";
    // The unitary mode takes its namespace from this element, hence this value and not the batch
    // one in the declaration expected below.
    m.GerarNFSe.xmlns = "http://gerar";
    m.GerarNSLoteRps = false;
    p->ConfigWebServices().AtribVerLote.clear();
    r.ModoEnvio = TmodoEnvio::meUnitario;
    Notas(1);
    p->PrepararEmitir(r);
    EXPECT_EQ(p->Params.TagEnvio, "GerarNfseEnvio");
    EXPECT_EQ(p->Params.NameSpace, " xmlns=\"http://gerar\"");
    EXPECT_TRUE(p->Params.NameSpace2.isEmpty());
    EXPECT_TRUE(p->Params.Versao.isEmpty());
    EXPECT_TRUE(p->Params.Prefixo2.isEmpty());
}

TEST_F(ProvedorProprio, SignerFailureInTheIssuePropagates) {
    Notas(1);
    p->ConfigAssinar().Rps = true;  // no certificate configured
    c.Configuracoes().Arquivos().SetPathSalvar(dir.filePath("nada"));
    // Emite() works on the response the component owns, so that one is filled in rather than a
    // local one.
    TNFSeEmiteResponse& r = c.WebService().Emite();
    r.Clear();
    // Without a batch number the issue would end with X111 and never reach the signer.
    r.NumeroLote = "1";
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    EXPECT_ANY_THROW(p->Emite());
    EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);
    // No file name and no file: signing comes before saving, so a document that could not be
    // signed leaves nothing on disk. The folder may be absent or merely empty; both pass.
    EXPECT_TRUE(c.NotasFiscais().Items(0).NomeArqRps.isEmpty());
    EXPECT_FALSE(QDir(dir.filePath("rps")).exists() &&
                 !QDir(dir.filePath("rps")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(p->Transporte.criados, 0);
}

TEST_F(ProvedorProprio, SubstitutionPreparation) {
    TNFSeSubstituiNFSeResponse r;
    // There is no document either, yet X107 is the only error: a missing cancellation request ends
    // the preparation before the documents are counted.
    p->PrepararSubstituiNFSe(r);
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X107");
    EXPECT_EQ(r.Erros().Items(0).Descricao, "Pedido de Cancelamento não informado.");

    // The same response serves the whole test, so its errors are cleared by hand before each step;
    // otherwise item 0 would still be the earlier error.
    r.Erros().Clear();
    r.PedCanc = "<Pedido/>";
    Notas(0);
    p->PrepararSubstituiNFSe(r);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X002");
    r.Erros().Clear();
    // A substitution takes exactly one document, so two already exceed the maximum.
    Notas(2);
    p->PrepararSubstituiNFSe(r);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X003");
    EXPECT_EQ(r.Erros().Items(0).Descricao,
              "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");

    // One document: the message hook is "not implemented" here, the status idle.
    r.Erros().Clear();
    Notas(1);
    // Set to a busy state first, so that the idle status checked afterwards proves that raising
    // the error resets it.
    c.SetStatus(TStatusFxNFSe::stNFSeSubstituicao);
    try {
        p->PrepararSubstituiNFSe(r);
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Serviço Gerar MSG Dados Substitui NFSe não implementado para este provedor.");
    }
    EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);

    // A provider that builds the message receives the document and the Sub_ Id.
    p->CapturarSubstituicao = true;
    p->ConfigMsgDados().SubstituirNFSe.xmlns = "http://sub";
    // The Id keeps only the 15 of "A-15", while the document itself carries the number in full.
    c.NotasFiscais().Items(0).NFSe().IdentificacaoRps.Numero = "A-15";
    p->PrepararSubstituiNFSe(r);
    EXPECT_EQ(r.Erros().Count(), 0);
    EXPECT_EQ(p->Params.IdAttr, " Id=\"Sub_15\"");
    EXPECT_EQ(p->Params.TagEnvio, "SubstituirNfseEnvio");
    EXPECT_EQ(p->Params.NameSpace, " xmlns=\"http://sub\"");
    EXPECT_EQ(p->Params.Xml, "<Rps><nDPS>A-15</nDPS></DPS>");
    EXPECT_TRUE(p->Params.NameSpace2.isEmpty() && p->Params.Versao.isEmpty());
    // With no Identificador there is no attribute name to write, so the Id is left out altogether.
    p->ConfigGeral().Identificador.clear();
    p->PrepararSubstituiNFSe(r);
    EXPECT_TRUE(p->Params.IdAttr.isEmpty());
}

TEST_F(ProvedorProprio, QueryDispatchAndNotImplementedHooks) {
    // Range and period share one method and one hook. The key query has no error text because the
    // test provider overrides its preparation, so it alone reaches the transport.
    const struct {
        TtpConsulta tipo;
        TMetodo metodo;
        QString erro;  // the "not implemented" display name, or empty
    } casos[] = {
        {TtpConsulta::tcPorNumero, TMetodo::tmConsultarNFSe, "Preparar Consulta NFSe por Numero"},
        {TtpConsulta::tcPorFaixa, TMetodo::tmConsultarNFSePorFaixa,
         "Preparar Consulta NFSe por Faixa"},
        {TtpConsulta::tcPorPeriodo, TMetodo::tmConsultarNFSePorFaixa,
         "Preparar Consulta NFSe por Faixa"},
        {TtpConsulta::tcServicoPrestado, TMetodo::tmConsultarNFSeServicoPrestado,
         "Preparar Consulta NFSe Servico Prestado"},
        {TtpConsulta::tcServicoTomado, TMetodo::tmConsultarNFSeServicoTomado,
         "Preparar Consulta NFSe Servico Tomado"},
        {TtpConsulta::tcPorChave, TMetodo::tmConsultarNFSePorChave, ""},
    };
    for (const auto& caso : casos) {
        TNFSeConsultaNFSeResponse& r = c.WebService().ConsultaNFSe();
        r.Clear();
        r.InfConsultaNFSe().tpConsulta = caso.tipo;
        // Resets the record so that the operations compared belong to this row alone.
        p->Transporte = {};
        if (caso.erro.isEmpty()) {
            p->ConsultaNFSe();
            EXPECT_EQ(p->Transporte.operacoes, QStringList{"ConsultarNFSePorChave"});
        } else {
            try {
                p->ConsultaNFSe();
                ADD_FAILURE();
            } catch (const dfe::EFxDFeException& e) {
                EXPECT_EQ(e.Mensagem(), "Serviço " + caso.erro +
                                            " não implementado para este "
                                            "provedor.");
            }
        }
        // Holds for the rows that raise too: the method is chosen before the preparation hook
        // runs.
        EXPECT_EQ(r.Metodo, caso.metodo);
        EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);
    }
    // By verification code: X001 before anything is signed or sent.
    TNFSeConsultaNFSeResponse& r = c.WebService().ConsultaNFSe();
    r.Clear();
    r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
    // Signing is switched on with no certificate configured, so an attempt to sign would be
    // expected to raise; the call returning with X001 shows that the error ends the service first.
    p->ConfigAssinar().ConsultarNFSe = true;
    p->Transporte = {};
    p->ConsultaNFSe();
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X001");
    EXPECT_TRUE(r.ArquivoEnvio.isEmpty());
    EXPECT_EQ(p->Transporte.criados, 0);

    // Every other service is "not implemented" with its display name.
    const struct {
        std::function<void()> chamar;
        // The text must match the raised message letter for letter. It cannot be derived from the
        // method name: the first three rows have no "Preparar".
        QString nome;
    } servicos[] = {
        {[&] { p->ConsultaSituacao(); }, "Consulta Situação"},
        {[&] { p->ConsultaLoteRps(); }, "Consulta Lote RPS"},
        {[&] { p->ConsultaNFSeporRps(); }, "ConsultaNFSe Por RPS"},
        {[&] { p->ConsultaLinkNFSe(); }, "Preparar Consulta Link NFSe"},
        {[&] { p->CancelaNFSe(); }, "Preparar Cancela NFSe"},
        {[&] { p->GerarToken(); }, "Preparar Gerar Token"},
        {[&] { p->EnviarEvento(); }, "Preparar Enviar Evento"},
        {[&] { p->ConsultarEvento(); }, "Preparar Consultar Evento"},
        {[&] { p->ConsultarDFe(); }, "Preparar Consultar DFe"},
        {[&] { p->ConsultarParam(); }, "Preparar Consultar Param"},
        {[&] { p->ConsultarSeqRps(); }, "Preparar Consultar Seq RPS"},
        {[&] { p->ObterDANFSE(); }, "Preparar Obter Danfse"},
    };
    for (const auto& s : servicos) {
        try {
            s.chamar();
            ADD_FAILURE() << s.nome.toStdString();
        } catch (const dfe::EFxDFeException& e) {
            EXPECT_EQ(e.Mensagem(), "Serviço " + s.nome + " não implementado para este provedor.");
        }
        EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);
    }
    TNFSeEnviarEventoResponse ev;
    TNFSeParamsResponse params;
    try {
        // Called directly because the service never gets this far: its preparation hook raises
        // first.
        p->GerarMsgDadosEnviarEvento(ev, params);
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Serviço Gerar MSG Dados Enviar Evento não implementado para este provedor.");
    }
}

TEST_F(ProvedorProprio, AjustarQuebraDeLinha) {
    // CR LF counts as one break: "a\r\nb" with ";" gives "a;b" and not "a;;b", so the pair has to
    // be replaced before a lone CR. The blank text keeps its breaks even though the replacement is
    // empty.
    const struct {
        QString xml, quebra, esperado;
    } casos[] = {
        {"a\r\nb\rc\nd", "", "abcd"},   {"a\r\nb", ";", "a;b"}, {"a\r\nb\rc", "\n", "a\nb\nc"},
        {"  \r\n \n", "", "  \r\n \n"}, {"", ";", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(p->AjustarQuebraDeLinha(caso.xml, caso.quebra), caso.esperado);
}

}  // namespace
}  // namespace nfse::library
