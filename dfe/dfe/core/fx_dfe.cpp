#include "dfe/dfe/core/fx_dfe.h"

#include "dfe/dfe/core/dfe_exception.h"

namespace dfe {

TFxDFe::TFxDFe(const FabricaConfiguracoes& fabrica) : ssl_(std::make_unique<TDFeSSL>()) {
    configuracoes_ = fabrica ? fabrica(this) : std::make_unique<TConfiguracoes>(this);
    CopiarConfiguracoesParaSSL();
}

// The facade goes first, then the configuration.
TFxDFe::~TFxDFe() {
    ssl_.reset();
}

void TFxDFe::CopiarConfiguracoesParaSSL() {
    const TConfiguracoes& c = *configuracoes_;
    ssl_->SetURLPFX(c.Certificados().URLPFX());
    ssl_->SetArquivoPFX(c.Certificados().ArquivoPFX());
    ssl_->SetDadosPFX(c.Certificados().DadosPFX());
    ssl_->NameSpaceURI = GetNameSpaceURI();
    ssl_->SetNumeroSerie(c.Certificados().NumeroSerie());
    ssl_->SetSenha(c.Certificados().Senha());
    ssl_->ProxyHost = c.WebServices().ProxyHost();
    ssl_->ProxyPass = c.WebServices().ProxyPass();
    ssl_->ProxyPort = c.WebServices().ProxyPort();
    ssl_->ProxyUser = c.WebServices().ProxyUser();
    ssl_->TimeOut = c.WebServices().TimeOut();
    ssl_->TimeOutPorThread = c.WebServices().TimeOutPorThread();
    ssl_->SSLType = c.WebServices().SSLType();
    ssl_->SetSSLCryptLib(c.Geral().SSLCryptLib());
    ssl_->SetSSLHttpLib(c.Geral().SSLHttpLib());
    ssl_->SetSSLXmlSignLib(c.Geral().SSLXmlSignLib());
}

void TFxDFe::FazerLog(const QString& msg, bool& tratado) {
    tratado = false;
    if (!msg.isEmpty() && OnGerarLog)
        OnGerarLog(msg, tratado);
}

void TFxDFe::GerarException(const QString& msg, const std::exception* e) {
    QString texto = msg;
    if (e) {
        const auto* fx = dynamic_cast<const EFxException*>(e);
        const QString emsg = fx ? fx->Message() : QString::fromLocal8Bit(e->what());
        texto = msg.isEmpty() ? emsg : msg + QStringLiteral("\r\n") + emsg;
    }
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw EFxDFeException(texto);
}

}  // namespace dfe
