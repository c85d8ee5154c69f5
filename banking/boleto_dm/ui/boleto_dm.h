#pragma once

#include <QString>
#include <functional>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto_dm/store/configurar_boleto.h"
#include "banking/boletofc/core/fx_boleto_fc_fortes.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

namespace banking {

// The bank-slip data module of backoffice (component name "Boleto"): a configured bank-slip
// component and its slip printer. The program creates one after the login; the bank-slip
// screens also make private ones for one operation. It never clears the title list itself.
class TBoleto {
public:
    static inline const QString kNomeComponente = QStringLiteral("Boleto");

    explicit TBoleto(QString definicao = framework::kDefinicaoConexao);
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;

    TFxBoleto& fxBoleto() { return fxBoleto_; }
    TFxBoletoFCFortes& fxBoletoFCFortes() { return fxBoletoFCFortes_; }

    // Reads the configuration row and fills the component from it and the company row.
    void Configurar();
    void Configurar(bool temConfig, const TCamposRegistro& Config);
    // Appends the receivable as a slip title for printing.
    TFxTitulo& AdicionarTituloEmissao(const TCamposRegistro& Dados, const TCamposRegistro& Config,
                                      platform::base::Currency Valor, bool EmLote);
    // Writes the remittance of the titles, numbered Numero; the full name written.
    QString SalvarArquivoRemessa(int Numero);
    // Configures again and previews (or prints) every title of the list.
    void Visualizar();

    // The program's folder (logos); tests set their own.
    std::function<QString()> PastaPrograma;

private:
    QString definicao_;
    TFxBoletoFCFortes fxBoletoFCFortes_;
    TFxBoleto fxBoleto_;
};

// The module the program created after the login, for the screens (nullptr outside a session).
void DefinirModuloBoletoSessao(TBoleto* Modulo);
TBoleto* ModuloBoletoSessao();

}  // namespace banking
