#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/base/erro.h"

// A CIOT channel configuration: through which operator channel (direct ANTT, e-Frete, Pamcard)
// the company declares, under which account and with which credential reference (a certificate
// serial number, or the name under which the e-Frete login is kept; never a password or token).
// Every configuration belongs to company 1 and to homologation; it is active or not and never
// deleted.

namespace transport {

struct TConfiguracaoCanalCIOT {
    // Positive for a stored row; -1, -2, ... for a row added in the dialog; 0 only in the empty
    // stored version of a new row.
    std::int64_t Id = 0;
    QString Canal;
    QString Escopo;
    QString ReferenciaCredencial;
    QString MatrizUnidade;
    QString Integrador;
    bool Ativa = false;
    bool operator==(const TConfiguracaoCanalCIOT&) const = default;
};

struct TAlteracaoCanalCIOT {
    TConfiguracaoCanalCIOT Original;  // as read when editing began (empty for a new row)
    TConfiguracaoCanalCIOT Atual;     // normalised
    bool operator==(const TAlteracaoCanalCIOT&) const = default;
};

struct TEmpresaCanalCIOT {
    QString RazaoSocial;
    QString CNPJ;
    bool operator==(const TEmpresaCanalCIOT&) const = default;
};

// The e-Frete login, in memory only while a send runs.
struct TCredencialEFreteCIOT {
    QString Usuario;
    QString Senha;
};

class IConsultaCanaisCIOT {
public:
    virtual ~IConsultaCanaisCIOT() = default;
    virtual TEmpresaCanalCIOT Empresa() = 0;
    virtual QList<TConfiguracaoCanalCIOT> Listar() = 0;
};

class IGravacaoCanalCIOT {
public:
    virtual ~IGravacaoCanalCIOT() = default;
    // All of them or none.
    virtual void Gravar(const QList<TAlteracaoCanalCIOT>& alteracoes) = 0;
};

// The commit was sent and its success is not confirmed.
class EGravacaoCanalCIOTIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Texts trimmed, the channel code upper-cased.
TConfiguracaoCanalCIOT NormalizarConfiguracaoCanalCIOT(const TConfiguracaoCanalCIOT& c);
QStringList ValidarConfiguracaoCanalCIOT(const TConfiguracaoCanalCIOT& c);
// Finds the rows that changed against the stored list, validates them
// (platform::base::ERecusa with "Canal n. ..." lines, nothing stored) and hands them to
// the storage in one call; nothing changed calls nothing.
void GravarCanaisCIOT(IGravacaoCanalCIOT& gravacao, const QList<TConfiguracaoCanalCIOT>& gravados,
                      const QList<TConfiguracaoCanalCIOT>& editados);

}  // namespace transport
