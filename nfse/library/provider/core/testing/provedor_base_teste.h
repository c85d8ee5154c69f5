#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"
#include "nfse/library/transport/core/fx_nfsex_webservice.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "nfse/library/xml/core/nfse_wclass.h"

// A small provider on the base for the provider tests: its writer copies what it was given into
// its output (or a text content, or raises), its reader sets what it was told; both count their
// destructions so that the tests see them freed.

namespace nfse::library::teste {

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
    bool retirarAcentos = true, identar = false, gerarTodasSecoes = false, documentar = false;
    bool iniParams = false;
};

class EscritorTeste : public TNFSeWClass {
public:
    explicit EscritorTeste(RegistroGlue& r) : r_(r) {}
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
        r_.iniParams = IniParams != nullptr;
        if (r_.escritorFalha)
            throw EFxNFSeException(QStringLiteral("falha do escritor"));
        ConteudoTxt = r_.conteudoTxt;
        auto raiz = CreateElement(QStringLiteral("DPS"));
        raiz->AppendChild(AddNode(dfe::TFxTipoCampo::tcStr, "#1", "nDPS", 1, 15, 1,
                                  NFSe->IdentificacaoRps.Numero));
        Document().SetRoot(std::move(raiz));
        AdicionarAlerta(QStringLiteral("#2"), QStringLiteral("serie"), QStringLiteral("aviso"));
        return true;
    }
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
    bool LerXml() override {
        NFSe->Tomador.RazaoSocial = r_.razaoLida;
        tpXML = r_.tipoLido;
        SetArquivo(Arquivo().trimmed());
        return true;
    }
    bool LerIni() override {
        NFSe->Numero = Arquivo();
        return true;
    }

private:
    RegistroGlue& r_;
};

class ProvedorBaseTeste : public TFxNFSeXProvider {
public:
    using TFxNFSeXProvider::TFxNFSeXProvider;

    void GeraLote() override {}
    void Emite() override {}
    void ConsultaSituacao() override {}
    void ConsultaLoteRps() override {}
    void ConsultaNFSeporRps() override {}
    void ConsultaNFSe() override {}
    void ConsultaLinkNFSe() override {}
    void CancelaNFSe() override {}
    void SubstituiNFSe() override {}
    void GerarToken() override {}
    void EnviarEvento() override {}
    void ConsultarEvento() override {}
    void ConsultarDFe() override {}
    void ConsultarParam() override {}
    void ConsultarSeqRps() override {}
    void ObterDANFSE() override {}
    void AlteraVersao(TVersaoNFSe) override {}
    bool SuportaVersao(TVersaoNFSe) override { return true; }

    std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe&) override {
        return std::make_unique<EscritorTeste>(Glue);
    }
    std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe&) override {
        return std::make_unique<LeitorTeste>(Glue);
    }
    std::unique_ptr<TFxNFSeXWebservice> CriarServiceClient(TMetodo) override { return {}; }

    RegistroGlue Glue;
};

}  // namespace nfse::library::teste
