#pragma once

// The SEFAZ situation query (NfeConsultaProtocolo 4.00) of the exporter's tests: a local HTTPS
// SOAP fake that requires the client certificate of the NF-e library's test PKI, an
// installation folder with FxNFeServicos.ini pointing at it, the official schemas and the
// certificate folder, and answers scripted per key. Each request's consSitNFe is checked
// against the official schema and remembered.

#include "bo_caminhos.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <mutex>

namespace tools::xmlexport::teste {

inline const QByteArray kChaveSenhasTeste =
    QByteArray("chave-da-instalacao-do-teste-do-exportador-54-letras!!").left(54);
inline constexpr const char* kSenhaCertificadoTeste = "senha123";

class SefazFake {
public:
    SefazFake()
        : srv_(dfe::nfe::testing::Pki().servidor.ServerCertFile(),
               dfe::nfe::testing::Pki().servidor.ServerKeyFile(),
               dfe::nfe::testing::Pki().clientes.CaFile()) {
        const QString programa = pasta_.path();
        QDir().mkpath(programa + QStringLiteral("/certificados"));
        QFile pfx(programa + QStringLiteral("/certificados/empresa.pfx"));
        if (pfx.open(QIODevice::WriteOnly)) {
            pfx.write(dfe::nfe::testing::Pki().cliente.pfx);
        }
        pfx.close();
        QFile servicos(programa + QStringLiteral("/FxNFeServicos.ini"));
        if (servicos.open(QIODevice::WriteOnly)) {
            QString rotas;
            for (const char* secao : {"NFCe_SP_H", "NFCe_SP_P", "NFCe_MG_H", "NFCe_MG_P"}) {
                rotas += QStringLiteral("[%1]\nNfeConsultaProtocolo_4.00=%2\n")
                             .arg(QString::fromLatin1(secao), srv_.Url(QStringLiteral("/cons")));
            }
            servicos.write(rotas.toUtf8());
        }
        servicos.close();
        QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), programa + QStringLiteral("/SCHEMAS"));
        srv_.Responder(
            [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); });
    }

    // The installation the query reads.
    TAcessoSEFAZ Acesso() const {
        TAcessoSEFAZ a;
        a.PastaPrograma = pasta_.path() + QLatin1Char('/');
        a.PastaCertificados = pasta_.path() + QStringLiteral("/certificados");
        a.ArquivoCA = dfe::nfe::testing::Pki().servidor.CaFile();
        a.ChaveSenhas = kChaveSenhasTeste;
        return a;
    }
    static QString NumeroSerie() { return dfe::nfe::testing::Pki().cliente.numeroSerie; }

    // The retConsSitNFe answered for the key (every request of it); unknown keys get 217.
    void Responder(const QString& chave, const QString& retConsSitNFe) {
        std::lock_guard l(m_);
        respostas_[chave] = retConsSitNFe;
    }
    // Runs on the fake's thread for every key asked, before the answer goes out: a test
    // changes the database "meanwhile" through it.
    void AoConsultar(std::function<void(const QString& chave)> passo) {
        std::lock_guard l(m_);
        aoConsultar_ = std::move(passo);
    }
    // The keys asked, in order, and the requests that failed the schema.
    QStringList Consultadas() {
        std::lock_guard l(m_);
        return consultadas_;
    }
    QStringList Falhas() {
        std::lock_guard l(m_);
        return falhas_;
    }

private:
    void Atender(const httplib::Request& req, httplib::Response& res) {
        const QString corpo = QString::fromStdString(req.body);
        QString pedido;
        try {
            pedido = ExtrairElementoFiscal(corpo, "consSitNFe");
        } catch (const std::exception& e) {
            pedido.clear();
        }
        const QString erro = pedido.isEmpty()
                                 ? QStringLiteral("sem consSitNFe")
                                 : ErroSchema(pedido, "NFe-PL010b/consSitNFe_v4.00.xsd");
        QString chave;
        const int i = pedido.indexOf(QStringLiteral("<chNFe>"));
        if (i >= 0) {
            chave = pedido.mid(i + 7, 44);
        }
        std::function<void(const QString&)> passo;
        {
            std::lock_guard l(m_);
            passo = aoConsultar_;
        }
        if (passo) {
            passo(chave);
        }
        QString resposta;
        {
            std::lock_guard l(m_);
            consultadas_ << chave;
            if (!erro.isEmpty()) {
                falhas_ << erro;
            }
            resposta = respostas_.value(chave, RetConsSit(217, chave, {}, {}, 2));
        }
        res.set_content(Envelope(resposta).toStdString(), "application/soap+xml; charset=utf-8");
    }

    QTemporaryDir pasta_;
    dfe::testing::SoapFake srv_;
    std::mutex m_;
    QMap<QString, QString> respostas_;
    std::function<void(const QString&)> aoConsultar_;
    QStringList consultadas_;
    QStringList falhas_;
};

}  // namespace tools::xmlexport::teste
