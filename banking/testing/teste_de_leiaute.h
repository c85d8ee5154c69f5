#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <span>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/tabela_codigos.h"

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

// A code table the layout shares with other banks, checked row by row against what the layout
// answers: the reason text of `tipo` for each code, or the kind each return code reads as.
void ConfereMotivos(TFxBancoClass& banco, TFxTipoOcorrencia tipo,
                    std::span<const CodigoTexto> tabela);
void ConfereTiposRetorno(TFxBancoClass& banco,
                         std::span<const CodigoTipo<TFxTipoOcorrencia>> tabela);

}  // namespace banking::testing
