#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "dfe/config/core/configuracoes.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

// Receives every log line; setting tratado marks an error as handled.
using TFxGravarLog = std::function<void(const QString& logLine, bool& tratado)>;

// Base component of every fiscal document family: owns the configuration and the security
// facade and keeps the log and exception conventions of the fiscal core.
class TFxDFe {
public:
    using FabricaConfiguracoes = std::function<std::unique_ptr<TConfiguracoes>(TFxDFe*)>;
    // A family passes its own configuration factory.
    explicit TFxDFe(const FabricaConfiguracoes& fabrica = {});
    virtual ~TFxDFe();
    TFxDFe(const TFxDFe&) = delete;
    TFxDFe& operator=(const TFxDFe&) = delete;

    TConfiguracoes& Configuracoes() { return *configuracoes_; }
    TDFeSSL& SSL() { return *ssl_; }
    TFxGravarLog OnGerarLog;
    QString VersionSeparator() const { return QStringLiteral("_v"); }

    virtual QString GetNomeModeloDFe() const { return QString(); }
    virtual QString GetNameSpaceURI() const { return QString(); }

    // tratado := false; a non-empty message goes to OnGerarLog when assigned.
    void FazerLog(const QString& msg, bool& tratado);
    // "ERRO: " + text to the log; raises EFxDFeException unless the handler marked it.
    void GerarException(const QString& msg, const std::exception* e = nullptr);

    // Copies the configuration's facade settings into the facade (done at construction;
    // families call it again after replacing the namespace).
    void CopiarConfiguracoesParaSSL();

private:
    std::unique_ptr<TDFeSSL> ssl_;
    std::unique_ptr<TConfiguracoes> configuracoes_;
};

}  // namespace dfe
