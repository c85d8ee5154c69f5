#pragma once

// What the issuing tests of the MDF-e share against the local HTTPS SOAP fake: the base rows the
// issuing reads (states, cities, the company and its environment), the component pointed at the
// fake, the fake's routes and the authority's answers as the tests write them.

#include "bo_caminhos.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/net/decompression.h"
#include "testsupport/banco_teste.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/testing/assinante_transporte_teste.h"
#include "transport/testing/soap_teste.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace transport::teste::soap_mdfe {

inline const QString kChaveSenhas =
    QStringLiteral("ChaveDeTesteDasSenhasDoMDFe-0123456789-abcdefghijklmno");
inline const std::string kNs = "http://www.portalfiscal.inf.br/mdfe";
// The services table of the component: SP in homologation served by SVRS, whose reception,
// query and events "%1" (the fake's address) stands for.
inline const QString kServicos = QStringLiteral(
    "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\n"
    "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"
    "MDFeRecepcaoSinc_3.00=%1/sinc\nMDFeConsultaProtocolo_3.00=%1/sit\n"
    "RecepcaoEvento_3.00=%1/eve\n");

// A city of the base: IBGE code, name and state.
using TCidadeTeste = std::tuple<int, const char*, const char*>;

// The environment (TB_NFELETRONICA_CFG.WS_TIPO_AMBIENTE) the issuing reads, SP as destination.
inline void Ambiente(BancoMDFe& banco, const QString& valor) {
    banco.Exec(
        "update or insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE, "
        "WS_UF_DESTINO) values (1, ?, 'SP') matching (ID_NFELETRONICACFG)",
        {valor});
}

// The password key, the connection definition of the base, the conversions, SP and PR, the
// cities, the issuing company and the homologation environment.
inline void PrepararBase(BancoMDFe& banco, std::initializer_list<TCidadeTeste> cidades) {
    qputenv("BACKOFFICE_CHAVE_SENHAS", kChaveSenhas.toUtf8());
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
    mdfe::RegistrarConversoesMDFe();
    banco.Exec(
        "update or insert into TBUF (UF_IDUF, UF_CODIBGE) values ('SP', 35) matching "
        "(UF_IDUF)");
    banco.Exec(
        "update or insert into TBUF (UF_IDUF, UF_CODIBGE) values ('PR', 41) matching "
        "(UF_IDUF)");
    for (const auto& [ibge, nome, uf] : cidades)
        banco.Exec(
            "update or insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (?, "
            "?, ?) matching (CID_CODIBGE)",
            {ibge, QString::fromLatin1(nome), QString::fromLatin1(uf)});
    banco.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
        "EMP_CNPJCPF, EMP_INSCESTRG, EMP_FONE, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, "
        "EMP_CIDADE, EMP_UF, EMP_CEP, EMP_EMAIL, BANCO, AGENCIA, EMP_MDFE_SERIE, "
        "EMP_IND_ATIV) values (1, 'TRANSPORTES TESTE LTDA', 'TESTE', '11.222.333/0001-81', "
        "'110.042.490.114', '(11) 3333-4444', 'RUA DAS FLORES', '100', 'CENTRO', "
        "'SAO PAULO', 'SP', '01001000', 'mdfe@teste.com.br', ' 001 ', ' 1234 ', 1, '1') "
        "matching (EMP_IDEMPRESA)");
    Ambiente(banco, QStringLiteral("H"));
}

// A road manifest of series 1 that validates: a carrier's (emitter 0: two CT-e and one CIOT) or
// an own cargo's (emitter 1: two NF-e), loaded in São Paulo and unloaded in Curitiba.
struct TManifestoTeste {
    int Emitente = 0;
    QDateTime Emissao;  // invalid: a minute ago
    QString Condutor = QStringLiteral("JOSE DA SILVA");
    QVariant InfContribuinte;  // null: none
};
inline void InserirManifesto(BancoMDFe& banco, int numero, const TManifestoTeste& m = {}) {
    banco.Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_UF_INICIAL, ID_UF_FINAL, "
        "ID_TIPO_EMITENTE, ID_MODALIDADE, ID_FORMA_EMISSAO, VEICULO_RNTRC, VEICULO_PLACA, "
        "VEICULO_TARA, VEICULO_UF, VEICULO_TIPO_RODADO, VEICULO_TIPO_CARROCERIA, "
        "VEICULO_CAPACIDADE_KG, EMI_N_PROP, TOTF_VLR_TOT_MERCADORIA, TOTF_COD_UNIDADE, "
        "TOTF_PES_BRUTO, PRODPRED_TPCARGA, PRODPRED_XPROD, PRODPRED_CEAN, PRODPRED_NCM, "
        "PRODPRED_CEP_CARR, PRODPRED_CEP_DESC, ID_SITUACAO, INF_ADIC_CONTRIBUINTE) values "
        "(?, 1, ?, 'SP', 'PR', ?, 0, 0, '12345678', 'abc-1d23', 8000.5, 'SP', 1, 2, 20000, "
        "'N', 10000, 1, 1000, 4, 'PECAS', 'SEM GTIN', '8708.99.90', '01001-000', "
        "'80010-000', 'A', ?)",
        {numero, m.Emissao.isValid() ? m.Emissao : QDateTime::currentDateTime().addSecs(-60),
         m.Emitente, m.InfContribuinte});
    banco.Exec(
        "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO, "
        "DTHR) values (?, 1, 'SP', 3550308, '2027-01-01 08:00')",
        {numero});
    banco.Exec(
        "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (?, 1, "
        "'123.456.789-09', ?)",
        {numero, m.Condutor});
    banco.Descarregamento(numero, 1, "PR", 4106902);
    const char* tabela = m.Emitente == 0 ? "TBMDFE_CTE" : "TBMDFE_NFE";
    for (int d = 1; d <= 2; ++d)
        banco.Documento(numero, 1, tabela, Chave(numero * 10 + d, m.Emitente == 0 ? "57" : "55"),
                        "PR", 4106902);
    if (m.Emitente == 0)
        banco.Exec(
            "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ) values (?, 1, "
            "'123456789012', '11222333000181')",
            {numero});
}

// The component talks to the fake (made at the first call), with the test certificate, the
// official schemas and the folder.
inline void Apontar(mdfe::TFxMDFe& c, std::unique_ptr<dfe::testing::SoapFake>& srv,
                    const QString& pasta, const QString& servicos, int timeOut) {
    PkiSoap& pki = PkiSoapTransporte();
    if (!srv)
        srv = std::make_unique<dfe::testing::SoapFake>(
            pki.servidor.ServerCertFile(), pki.servidor.ServerKeyFile(), pki.clientes.CaFile());
    auto& cfg = c.Configuracoes();
    cfg.WebServices().Params = QString(servicos).arg(srv->Url("/ws")).split('\n');
    cfg.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0");
    cfg.Arquivos().SetPathSalvar(pasta);
    cfg.Arquivos().PathMDFe = pasta + "/mdfe";
    cfg.Arquivos().PathEvento = pasta + "/evento";
    PrepararAssinante(c.SSL(), pki.cliente.pfx, "senha123");
    c.SSL().TimeOut = timeOut;
    c.SSL().Confianca().SetPastaAdicional(pki.clientes.Pasta());
    dfe::RegistrarHttpCurl(c.SSL());
    dynamic_cast<dfe::TDFeHttpCurl&>(c.SSL().SSLHttpClass()).ArquivoCA = pki.servidor.CaFile();
    c.AguardarConsultaRecibo = [](unsigned) {};
}

// Each path (after "/ws") answers its SOAP bodies in turn (the last one again); an empty body
// is a 500, a path without bodies a 404.
inline void Rotas(dfe::testing::SoapFake& srv,
                  std::map<std::string, std::vector<std::string>> rotas) {
    auto estado = std::make_shared<std::pair<std::mutex, decltype(rotas)>>();
    estado->second = std::move(rotas);
    auto chamadas = std::make_shared<std::map<std::string, size_t>>();
    srv.Responder([estado, chamadas](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(estado->first);
        auto it = estado->second.find(req.path.substr(3));
        if (it == estado->second.end()) {
            res.status = 404;
            return;
        }
        size_t& n = (*chamadas)[it->first];
        const std::string& corpo = it->second[std::min(n, it->second.size() - 1)];
        ++n;
        if (corpo.empty()) {
            res.status = 500;
            return;
        }
        res.set_content(dfe::testing::EnvelopeSoap12(corpo), "application/soap+xml; charset=utf-8");
    });
}

// The manifest inside a reception request (its gzip in base64 decoded).
inline QString Recebido(const std::string& corpo) {
    const size_t a = corpo.find('>', corpo.find("<mdfeDadosMsg")) + 1;
    const size_t b = corpo.find("</mdfeDadosMsg>");
    if (a == std::string::npos || b == std::string::npos)
        return {};
    return QString::fromUtf8(platform::net::Descompactar(
        QByteArray::fromBase64(QByteArray::fromStdString(corpo.substr(a, b - a)))));
}

inline std::string Agora() {
    return QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss-03:00").toStdString();
}
inline std::string Protocolo(const QString& chave, int cStat, const QString& digest,
                             const char* motivo = "Autorizado o uso do MDF-e") {
    return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe935270000000001\"><tpAmb>2</tpAmb>"
           "<verAplic>RS20270101</verAplic><chMDFe>" +
           chave.toStdString() + "</chMDFe><dhRecbto>" + Agora() +
           "</dhRecbto><nProt>935270000000001</nProt><digVal>" + digest.toStdString() +
           "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo></infProt></protMDFe>";
}
inline std::string RetMDFe(int cStat, const char* motivo, const std::string& prot = {}) {
    return "<retMDFe xmlns=\"" + kNs +
           "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>RS20270101</verAplic>"
           "<cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" + prot +
           "</retMDFe>";
}
inline std::string RetConsSit(int cStat, const char* motivo, const std::string& prot = {}) {
    return "<retConsSitMDFe xmlns=\"" + kNs +
           "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS20270101</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo><cUF>35</cUF>" + prot +
           "</retConsSitMDFe>";
}
inline std::string Resultado(const char* elemento, const std::string& conteudo) {
    return std::string("<") + elemento + " xmlns=\"" + kNs + "/wsdl/x\">" + conteudo + "</" +
           elemento + ">";
}

}  // namespace transport::teste::soap_mdfe
