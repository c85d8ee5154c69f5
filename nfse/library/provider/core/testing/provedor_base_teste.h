/*
 * Supplies recording doubles for the writer, the reader, the transport and the provider, so that
 * provider tests run without a web service. A test sets the inputs in two plain records, runs a
 * service, and reads from the same records what the doubles saw. The provider owns both records
 * and lends them by reference to the objects its factory methods create, so those objects must be
 * gone before the provider is. Hooks and transport operations only log the call and return fixed
 * content, which leaves the order of steps to the base under test.
 */
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "nfse/library/xml/core/nfse_wclass.h"

// A small provider on the base for the provider tests: its writer copies what it was given into
// its output (or a text content, or raises), its reader sets what it was told; both count their
// destructions so that the tests see them freed.

namespace nfse::library::teste {

// Holds both directions: the text content, the failure flag and the two reader values are set by
// the test, the rest is filled in by the doubles.
struct RegistroGlue {
    int escritoresLiberados = 0;
    int leitoresLiberados = 0;
    QString conteudoTxt;         // the writer's text content
    bool escritorFalha = false;  // the writer raises in GerarXml
    TtpXML tipoLido = TtpXML::txmlNFSe;
    QString razaoLida;  // what the reader writes into Tomador.RazaoSocial
    // What the writer saw.
    dfe::TFxTipoAmbiente ambiente = dfe::TFxTipoAmbiente::taProducao;
    int codMunEmit = 0;
    QString cnpjEmitente, usuario, senha, chaveAcesso, chaveAutoriz, frase, cnpjPrefeitura;
    TnfseProvedor provedor = TnfseProvedor::proNenhum;
    TVersaoNFSe versao = TVersaoNFSe::ve100;
    TFormatoDiscriminacao formato = TFormatoDiscriminacao::fdNenhum;
    QString quebraLinha, formatoAlerta;
    // The last two are written by GerarIni and the others by GerarXml, so each shows its default
    // until the matching method has run.
    bool retirarAcentos = true, identar = false, gerarTodasSecoes = false, documentar = false;
    bool iniParams = false;
};

class EscritorTeste : public TNFSeWClass {
public:
    explicit EscritorTeste(RegistroGlue& r) : r_(r) {}
    // Counted in the destructor, so a test can tell that the base released the writer, also after
    // a failure.
    ~EscritorTeste() override { ++r_.escritoresLiberados; }
    bool GerarXml() override {
        r_.ambiente = Ambiente;
        r_.codMunEmit = CodMunEmit;
        r_.cnpjEmitente = CNPJEmitente;
        r_.usuario = Usuario;
        r_.senha = Senha;
        r_.chaveAcesso = ChaveAcesso;
        r_.chaveAutoriz = ChaveAutoriz;
        r_.frase = FraseSecreta;
        r_.cnpjPrefeitura = CNPJPrefeitura;
        r_.provedor = Provedor;
        r_.versao = VersaoNFSe;
        r_.formato = FormatoDiscriminacao;
        r_.quebraLinha = Opcoes().QuebraLinha;
        r_.formatoAlerta = Opcoes().FormatoAlerta;
        r_.retirarAcentos = Opcoes().RetirarAcentos;
        r_.identar = Opcoes().IdentarXML;
        // Only the presence of the parameters is noted, so that the record keeps no pointer that
        // could outlive them.
        r_.iniParams = IniParams != nullptr;
        // Raised after the settings are copied, so they can be checked even when the writer fails.
        // No document or alert exists at this point.
        if (r_.escritorFalha)
            throw EFxNFSeException(QStringLiteral("falha do escritor"));
        ConteudoTxt = r_.conteudoTxt;
        // An RPS number of 7 gives a DPS root with the single child nDPS holding 7. Tests compare
        // this text literally, so a change here breaks their expected XML.
        auto raiz = CreateElement(QStringLiteral("DPS"));
        raiz->AppendChild(AddNode(dfe::TFxTipoCampo::tcStr, "#1", "nDPS", 1, 15, 1,
                                  NFSe->IdentificacaoRps.Numero));
        Document().SetRoot(std::move(raiz));
        // Every successful run leaves one alert while still returning true, which lets tests check
        // that alerts are passed on without counting as a failure.
        AdicionarAlerta(QStringLiteral("#2"), QStringLiteral("serie"), QStringLiteral("aviso"));
        return true;
    }
    // Notes the two options that matter to the INI output, then leaves the text itself to the
    // base.
    QString GerarIni() override {
        r_.gerarTodasSecoes = Opcoes().GerarTodasSecoes;
        r_.documentar = Opcoes().Documentar;
        return TNFSeWClass::GerarIni();
    }

protected:
    QString NomeClasse() const override { return QStringLiteral("EscritorTeste"); }

private:
    RegistroGlue& r_;
};

class LeitorTeste : public TNFSeRClass {
public:
    explicit LeitorTeste(RegistroGlue& r) : r_(r) {}
    ~LeitorTeste() override { ++r_.leitoresLiberados; }
    // Nothing is parsed: the results come from the record, whatever the input. The text is stored
    // back trimmed, so a test can see that the reader's version of it is the one kept.
    bool LerXml() override {
        NFSe->Tomador.RazaoSocial = r_.razaoLida;
        tpXML = r_.tipoLido;
        SetArquivo(Arquivo().trimmed());
        return true;
    }
    bool LerIni() override {
        // Copies the whole input into the number, which shows that the text reached the reader
        // unchanged.
        NFSe->Numero = Arquivo();
        return true;
    }

private:
    RegistroGlue& r_;
};

// A transport that records each call (operation, prefix, folder, message) and answers with
// the reply the test gives, or raises.
struct RegistroTransporte {
    int criados = 0;
    int liberados = 0;
    // Read by the factory method of ProvedorBaseTeste, not by the transport; a provider with its
    // own factory has to honour it itself.
    bool falharCriacao = false;
    QString falha;  // non-empty: the call raises this message
    QString resposta = QStringLiteral("<Retorno/>");
    QString senha;  // a secret the request carries
    // The four lists grow together, one entry for each call, so equal indexes describe the same
    // call. The list of methods grows for each transport built instead, and can differ in length.
    QStringList operacoes;
    QStringList prefixos;
    QStringList pastas;
    QStringList mensagens;
    std::vector<TMetodo> metodos;
};

class TransporteGravador : public TFxNFSeXWebservice {
public:
    // The loopback address only satisfies the base constructor: the operations overridden below
    // answer from the record without using it.
    TransporteGravador(dfe::TFxDFe& owner, TMetodo metodo, RegistroTransporte& r)
        : TFxNFSeXWebservice(owner, metodo, QStringLiteral("https://127.0.0.1/ws"),
                             QStringLiteral("POST")),
          r_(r) {
        ++r_.criados;
        r_.metodos.push_back(metodo);
    }
    ~TransporteGravador() override { ++r_.liberados; }

// The method name is turned into the recorded text, so tests must spell the operation exactly as
// the method. The first argument is dropped and only the message is kept.
#define NFSE_OPERACAO_GRAVADA(Nome)                             \
    QString Nome(const QString&, const QString& msg) override { \
        return Chamar(#Nome, msg);                              \
    }
    NFSE_OPERACAO_GRAVADA(Recepcionar)
    NFSE_OPERACAO_GRAVADA(ConsultarLote)
    NFSE_OPERACAO_GRAVADA(ConsultarSituacao)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSePorRps)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSe)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSePorChave)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSePorFaixa)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSeServicoPrestado)
    NFSE_OPERACAO_GRAVADA(ConsultarNFSeServicoTomado)
    NFSE_OPERACAO_GRAVADA(ConsultarLinkNFSe)
    NFSE_OPERACAO_GRAVADA(Cancelar)
    NFSE_OPERACAO_GRAVADA(GerarNFSe)
    NFSE_OPERACAO_GRAVADA(RecepcionarSincrono)
    NFSE_OPERACAO_GRAVADA(SubstituirNFSe)
    NFSE_OPERACAO_GRAVADA(GerarToken)
    NFSE_OPERACAO_GRAVADA(AbrirSessao)
    NFSE_OPERACAO_GRAVADA(FecharSessao)
    NFSE_OPERACAO_GRAVADA(TesteEnvio)
    NFSE_OPERACAO_GRAVADA(EnviarEvento)
    NFSE_OPERACAO_GRAVADA(ConsultarEvento)
    NFSE_OPERACAO_GRAVADA(ConsultarDFe)
    NFSE_OPERACAO_GRAVADA(ConsultarParam)
    NFSE_OPERACAO_GRAVADA(ConsultarSeqRps)
    NFSE_OPERACAO_GRAVADA(ObterDANFSE)
#undef NFSE_OPERACAO_GRAVADA

protected:
    // Hands the message back without an envelope; Chamar builds a simple one of its own.
    QString DefinirMsgEnvio(const QString& m, const QString&, const QString&,
                            const QStringList&) override {
        return m;
    }

private:
    // The common path of the recorded operations. The call is logged and the request fields are
    // filled before a failure can be raised, so a test can still inspect what was sent.
    QString Chamar(const char* nome, const QString& msg) {
        r_.operacoes << QLatin1String(nome);
        r_.prefixos << Prefixo();
        r_.pastas << Path();
        r_.mensagens << msg;
        FPEnvio = QStringLiteral("<Envelope>") + msg + QStringLiteral("</Envelope>");
        // The secret goes into the request as sent, while the copy meant for saving has it masked.
        // The replacement works on a temporary because QString::replace changes the string in
        // place. With a secret "abc", FPEnvio ends in "abc" and FPEnvioSalvar in the mask text.
        if (!r_.senha.isEmpty()) {
            FPEnvio += r_.senha;
            FPEnvioSalvar = QString(FPEnvio).replace(r_.senha, QLatin1String(kSegredoOculto));
        }
        FReqHeaders = QStringLiteral("Authorization: ") + QLatin1String(kSegredoOculto);
        FHtmlRetorno = QStringLiteral("<html/>");
        // An exception leaves FPRetorno unassigned by this call, though FHtmlRetorno is already
        // filled.
        if (!r_.falha.isEmpty())
            throw EFxNFSeException(r_.falha);
        FPRetorno = r_.resposta;
        return r_.resposta;
    }
    RegistroTransporte& r_;
};

// The hooks record their calls (and let a test act through AoChamar).
#define NFSE_GANCHOS_TESTE(Nome, Resposta)                                \
    void Preparar##Nome(Resposta& r) override {                           \
        Registrar(QStringLiteral("Preparar" #Nome), r);                   \
        if (r.ArquivoEnvio.isEmpty())                                     \
            r.ArquivoEnvio = QStringLiteral("<" #Nome "/>");              \
    }                                                                     \
    void GerarMsgDados##Nome(Resposta&, TNFSeParamsResponse&) override {} \
    void TratarRetorno##Nome(Resposta& r) override {                      \
        Registrar(QStringLiteral("TratarRetorno" #Nome), r);              \
    }

// Implements the hooks with the macro above. Registrar runs before the default message is set, so
// AoChamar can put its own ArquivoEnvio in place and keep it; otherwise Emitir, for example, sends
// "<Emitir/>".
class ProvedorBaseTeste : public TFxNFSeXProvider {
public:
    using TFxNFSeXProvider::TFxNFSeXProvider;

    void AlteraVersao(TVersaoNFSe) override {}
    bool SuportaVersao(TVersaoNFSe) override { return true; }

    std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe&) override {
        return std::make_unique<EscritorTeste>(Glue);
    }
    std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe&) override {
        return std::make_unique<LeitorTeste>(Glue);
    }
    std::unique_ptr<TFxNFSeXWebservice> CriarServiceClient(TMetodo metodo) override {
        // Raised before the transport exists, so criados stays unchanged.
        if (Transporte.falharCriacao)
            throw EFxNFSeException(QStringLiteral("sem transporte"));
        return std::make_unique<TransporteGravador>(Componente(), metodo, Transporte);
    }

    NFSE_GANCHOS_TESTE(Emitir, TNFSeEmiteResponse)
    NFSE_GANCHOS_TESTE(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
    NFSE_GANCHOS_TESTE(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
    NFSE_GANCHOS_TESTE(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
    NFSE_GANCHOS_TESTE(ConsultaNFSe, TNFSeConsultaNFSeResponse)
    NFSE_GANCHOS_TESTE(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
    NFSE_GANCHOS_TESTE(CancelaNFSe, TNFSeCancelaNFSeResponse)
    NFSE_GANCHOS_TESTE(SubstituiNFSe, TNFSeSubstituiNFSeResponse)
    NFSE_GANCHOS_TESTE(GerarToken, TNFSeGerarTokenResponse)
    NFSE_GANCHOS_TESTE(EnviarEvento, TNFSeEnviarEventoResponse)
    NFSE_GANCHOS_TESTE(ConsultarEvento, TNFSeConsultarEventoResponse)
    NFSE_GANCHOS_TESTE(ConsultarDFe, TNFSeConsultarDFeResponse)
    NFSE_GANCHOS_TESTE(ConsultarParam, TNFSeConsultarParamResponse)
    NFSE_GANCHOS_TESTE(ConsultarSeqRps, TNFSeConsultarSeqRpsResponse)
    NFSE_GANCHOS_TESTE(ObterDANFSE, TNFSeObterDANFSEResponse)

    void Registrar(const QString& gancho, TNFSeWebserviceResponse& r) {
        // Logged before the callback, so the name is recorded even if the callback raises, and the
        // callback finds itself last in the list.
        Ganchos << gancho;
        if (AoChamar)
            AoChamar(gancho, r);
    }

    RegistroGlue Glue;
    RegistroTransporte Transporte;
    QStringList Ganchos;
    // Empty by default. It receives the live response, so a test can add errors or change the
    // message in the middle of a service.
    std::function<void(const QString&, TNFSeWebserviceResponse&)> AoChamar;
};

#undef NFSE_GANCHOS_TESTE

}  // namespace nfse::library::teste
