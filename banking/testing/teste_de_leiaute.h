#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_titulo.h"

// The fixture that a bank's layout tests start from: one component, and the ways in and out
// of it that every layout's tests use. Each bank's fixture adds its beneficiary and titles.
namespace banking::testing {

class TesteDeLeiaute : public ::testing::Test {
protected:
    // A title of the layout tests in `carteira` with `nossoNumero` (see TituloDeCarteira).
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero);
    // The remittance numbered `numero` as the component writes it.
    QByteArray Remessa(int numero);
    // Line `numero` (1-based) of remittance 1.
    QString Linha(int numero);
    // The component reads `dados` as a return file.
    void LerRetorno(const QByteArray& dados);
    // The layout in use.
    TFxBancoClass& Banco();

    TFxBoleto b;
};

// The fixture of the layouts whose field cases share one payer: every title of Titulo() is
// paid by José Ninguém in Osasco (SP).
class TesteDeLeiauteComPagador : public TesteDeLeiaute {
protected:
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero);
};

}  // namespace banking::testing
