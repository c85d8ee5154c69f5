#pragma once
// Supplier NF-e for nfeimport's tests (test support, header only): the NF-e library's example
// note sent from São Paulo by the test PKI's certificate company (11.222.333/0001-81) to the
// test company in Minas Gerais, signed at test time and wrapped in an authorisation protocol.

#include "bo_caminhos.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"

#include <QString>
#include <functional>

namespace tools::nfeimport::teste {

inline const QString kCnpjEmpresa = QStringLiteral("12345678000195");

// Item 1 (CAMISETA, barcode 7891234567895, CST 00 at 18 %) and item 2 (BERMUDA, no barcode,
// CST 10 with ST), three totals, one installment.
inline void NotaBase(dfe::nfe::TNFe& n) {
    dfe::nfe::testing::PreencherNFe(n);
    n.Dest.CNPJCPF = kCnpjEmpresa;
    n.Dest.EnderDest.UF = QStringLiteral("MG");
    n.Dest.EnderDest.cMun = 3106200;
    n.Dest.indIEDest = dfe::TindIEDest::inNaoContribuinte;
    n.Emit.xFant = QStringLiteral("FANTASIA TESTE");
    n.Emit.EnderEmit.fone = QStringLiteral("1133334444");
    n.Emit.EnderEmit.xCpl = QStringLiteral("SALA 2");
}

// Signs notes with the test PKI's client certificate.
class AssinadorNFeFornecedor {
public:
    struct Assinada {
        QString nfe, chave, digest;
    };

    AssinadorNFeFornecedor() {
        auto& ssl = nfe_.SSL();
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(dfe::nfe::testing::Pki().cliente.pfx);
        ssl.SetSenha("senha123");
        nfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    }

    // The base note changed by `ajustar`, signed: its NFe element, key and digest.
    Assinada Assinar(const std::function<void(dfe::nfe::TNFe&)>& ajustar = {}) {
        auto& notas = nfe_.NotasFiscais();
        notas.Clear();
        dfe::nfe::NotaFiscal& n = notas.Add();
        NotaBase(n.NFe());
        if (ajustar)
            ajustar(n.NFe());
        n.Assinar();
        const QString x = n.XMLAssinado();
        Assinada a;
        a.nfe = x.mid(x.indexOf(QStringLiteral("<NFe")));
        a.nfe.truncate(a.nfe.indexOf(QStringLiteral("</NFe>")) + 6);
        a.chave = n.NFe().infNFe.ID.mid(3, 44);
        a.digest = n.NFe().signature.DigestValue.trimmed();
        return a;
    }
    // The signed note with `de` replaced by `para` in its text (the library's writer keeps no
    // accents: this puts them in), signed again as it stands.
    Assinada AssinarTrocando(const Assinada& assinada, const QString& de, const QString& para) {
        QString texto = assinada.nfe;
        texto.truncate(texto.indexOf(QStringLiteral("<Signature")));
        texto += QStringLiteral("</NFe>");
        texto.replace(de, para);
        Assinada a = assinada;
        a.nfe = nfe_.SSL().Assinar(texto, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        a.nfe = a.nfe.mid(a.nfe.indexOf(QStringLiteral("<NFe")));
        const int d = a.nfe.indexOf(QStringLiteral("<DigestValue>")) + 13;
        a.digest = a.nfe.mid(d, a.nfe.indexOf(QStringLiteral("</DigestValue>")) - d);
        return a;
    }
    static QString Protocolo(const QString& chave, const QString& digest, int cStat = 100) {
        return QStringLiteral(
                   "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
                   "</verAplic><chNFe>%1</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>"
                   "<nProt>135260000000001</nProt><digVal>%2</digVal><cStat>%3</cStat><xMotivo>"
                   "Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
            .arg(chave, digest)
            .arg(cStat);
    }
    static QString Proc(const QString& nfe, const QString& protocolo) {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                   "xmlns=\"http://www.portalfiscal.inf.br/nfe\">") +
               nfe + protocolo + QStringLiteral("</nfeProc>");
    }
    // The nfeProc against the official schema; empty when valid, else the error.
    QString ErroEsquema(const QString& xml) {
        QString erro;
        if (nfe_.SSL().Validar(
                xml, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/procNFe_v4.00.xsd", erro))
            return QString();
        return erro.isEmpty() ? QStringLiteral("invalid") : erro;
    }

private:
    dfe::nfe::TFxNFe nfe_;
};

}  // namespace tools::nfeimport::teste
