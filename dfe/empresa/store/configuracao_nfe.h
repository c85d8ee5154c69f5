#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dfe/empresa/core/configuracao_empresa.h"
#include "platform/base/erro.h"

namespace platform::db {
class CachedTable;
class Connection;
}  // namespace platform::db

// The company's single NF-e configuration row (TB_NFELETRONICA_CFG, key 1): certificate,
// web-service state and environment, proxy, SMTP account, time zone and the last NSU of the
// DF-e distribution. The three passwords are stored encrypted under the installation's key (the
// one that scrambles the users' passwords, the same on every workstation); a stored value that
// does not decrypt is an older database's clear password, used as it is and encrypted at the
// next save. Passwords are never logged nor shown back.

namespace dfe {

// The password columns.
inline const QStringList kColunasSenhaNFe = {QStringLiteral("CERTIFICADO_SENHA"),
                                             QStringLiteral("SMTP_SENHA"),
                                             QStringLiteral("WS_PROXY_SENHA")};

// The installation's key of the stored passwords (from the secrets file or its environment
// variable); raises when it is missing or malformed.
QByteArray ChaveSenhasNFe();
// The stored text of a password column in clear: decrypted, or as stored when it does not
// decrypt (an older database's clear password).
QString SenhaArmazenadaNFe(const QString& armazenado, const QByteArray& chave);

// The first configuration row, or nothing when the table is empty. The one routine that
// reads the row for every program.
std::optional<TConfiguracaoNFe> LerConfiguracaoNFe(platform::db::Connection& conexao,
                                                   const QByteArray& chave);
std::optional<TConfiguracaoNFe> LerConfiguracaoNFe(const QString& definicao,
                                                   const QByteArray& chave);

// Some configuration row exists.
bool ExisteConfiguracaoNFe(const QString& definicao);
// The trimmed SMTP server of row 1 is not empty.
bool ServidorSMTPConfigurado(const QString& definicao);
// The accountant's e-mail (TB_CONTADOR row 1), trimmed and in lower case; empty without one.
QString LerEmailContador(const QString& definicao);
// DANFE_ORIENTACAO of the configuration ("R" portrait, "P" landscape; empty without a row).
QString OrientacaoDANFE(const QString& definicao);
// The orientation a DANFE format choice proposes: OrientacaoDANFE, or empty (nothing proposed)
// when the setting cannot be read.
QString OrientacaoDANFEProposta(const QString& definicao);

// The outcome of the last save is unknown.
class EGravacaoConfiguracaoNFeIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The editing session of the configuration window: row 1 read on a connection of its own (a
// new row with the defaults when the table has none), edited in memory and written by Gravar
// in one transaction, each changed column checked against the value it had when read.
class TSessaoConfiguracaoNFe {
public:
    TSessaoConfiguracaoNFe(const QString& definicao, QByteArray chave);
    ~TSessaoConfiguracaoNFe();
    TSessaoConfiguracaoNFe(const TSessaoConfiguracaoNFe&) = delete;
    TSessaoConfiguracaoNFe& operator=(const TSessaoConfiguracaoNFe&) = delete;

    // The states (UF_IDUF, UF_DESCRICAO) for the pick list.
    const std::vector<std::pair<QString, QString>>& UFs() const { return ufs_; }

    // A column's value; a password column reads as empty unless typed in this session.
    QVariant Valor(const QString& coluna) const;
    // Sets a column; a password column takes the typed text and keeps it encrypted.
    void SetValor(const QString& coluna, const QVariant& valor);
    // The time-zone mode; outside the manual mode the manual zone is cleared.
    void SetModoFusoHorario(int modo);
    // The row as the components use it (passwords in clear).
    TConfiguracaoNFe Configuracao() const;

    bool NovoRegistro() const;
    bool TemAlteracoes() const;
    bool Indeterminada() const { return indeterminada_; }

    // Writes the changes. Raises when a previous outcome is unknown, when another process
    // changed the row ("Falha ao gravar a configuração..."), or with the database's message;
    // a lost commit confirmation raises EGravacaoConfiguracaoNFeIndeterminada and refuses
    // every further save.
    void Gravar();
    // Runs right before the commit (tests cut the link there).
    void SetAntesDeConfirmar(std::function<void()> passo) { antesDeConfirmar_ = std::move(passo); }

private:
    QString definicao_;
    QByteArray chave_;
    std::unique_ptr<platform::db::CachedTable> tabela_;
    std::vector<std::pair<QString, QString>> ufs_;
    QHash<QString, QString> senhasDigitadas_;
    bool indeterminada_ = false;
    std::function<void()> antesDeConfirmar_;
};

}  // namespace dfe
