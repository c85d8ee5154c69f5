#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/linha_retorno.h"

namespace banking {

class TFxTitulo;

// The layouts of CNAB 400 only, over the layout `Base` they derive from: the simple trailer and
// the CNAB 240 records refused.

// A CNAB 240 remittance refused naming the bank ("A remessa CNAB 240 não está disponível para o
// banco ...: gere a remessa em CNAB 400."), by `nomeRemessa240` or, without one, by the bank's
// name.
template <class Base>
class TFxRemessaApenas400 : public Base {
public:
    template <class... Argumentos>
    explicit TFxRemessaApenas400(const char* nomeRemessa240, Argumentos&&... argumentos)
        : Base(std::forward<Argumentos>(argumentos)...), nomeRemessa240_(nomeRemessa240) {}

    void GerarRegistroTrailler400(QStringList& remessa) override {
        this->AnexarTrailerSimples400(remessa);
    }
    QString GerarRegistroHeader240(int) override {
        TFxBancoClass::RecusarRemessa240(NomeRemessa240());
    }
    QString GerarRegistroTransacao240(TFxTitulo&) override {
        TFxBancoClass::RecusarRemessa240(NomeRemessa240());
    }
    QString GerarRegistroTrailler240(const QStringList&) override {
        TFxBancoClass::RecusarRemessa240(NomeRemessa240());
    }

private:
    QString NomeRemessa240() const {
        return nomeRemessa240_ != nullptr ? QString::fromUtf8(nomeRemessa240_) : this->Nome();
    }

    const char* nomeRemessa240_;
};

// A CNAB 240 remittance and a CNAB 240 return both refused with the layout's `recusa240`.
template <class Base>
class TFxApenas400 : public Base {
public:
    template <class... Argumentos>
    explicit TFxApenas400(const char* recusa240, Argumentos&&... argumentos)
        : Base(std::forward<Argumentos>(argumentos)...), recusa240_(recusa240) {}

    void GerarRegistroTrailler400(QStringList& remessa) override {
        this->AnexarTrailerSimples400(remessa);
    }
    QString GerarRegistroHeader240(int) override { throw EFxBoleto(Recusa240()); }
    QString GerarRegistroTransacao240(TFxTitulo&) override { throw EFxBoleto(Recusa240()); }
    QString GerarRegistroTrailler240(const QStringList&) override { throw EFxBoleto(Recusa240()); }
    void LerRetorno240(const QStringList&) override { throw EFxBoleto(Recusa240()); }

protected:
    // The header of a CNAB 400 return, refused when it names another bank at 77-79.
    LinhaRetorno CabecalhoDoBanco400(const QStringList& retorno) const {
        LinhaRetorno header = this->Linha(retorno, 0);
        ConferirBancoRetorno400(this->FxBoleto(), header, this->Numero(), this->Nome());
        return header;
    }

private:
    QString Recusa240() const { return QString::fromUtf8(recusa240_); }

    const char* recusa240_;
};

}  // namespace banking
