#pragma once

// The slip tests' bank: bank 341 with a digit the test chooses and a free field made of the
// nosso número, registered for the collection types the tests use.

#include <QLocale>
#include <memory>
#include <vector>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boletofc/core/fx_boleto_fc_fortes.h"
#include "banking/testing/titulos_teste.h"
#include "platform/report/testing/test_app.h"

namespace banking::teste_fc {

inline int& DigitoBanco() {
    static int digito = 7;
    return digito;
}

class TFxBancoSlip : public TFxBancoClass {
public:
    explicit TFxBancoSlip(TFxBanco* dono) : TFxBancoClass(dono) {
        fpNumero = 341;
        fpDigito = DigitoBanco();
        fpNome = QStringLiteral("BANCO SLIP");
        fpTamanhoCarteira = 3;
    }
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& t) override {
        return t.NossoNumero().rightJustified(25, QChar('0'));
    }
};

// Puts the slip bank in place of the collection types for the life of the object.
class BancoSlipRegistrado {
public:
    BancoSlipRegistrado() {
        for (TFxTipoCobranca tipo : {cobBancoInter, cobBradesco, cobBradescoSICOOB}) {
            anteriores_.emplace_back(tipo, RegistrarLayout(tipo, [](TFxBanco* dono) {
                                         return std::make_unique<TFxBancoSlip>(dono);
                                     }));
        }
    }
    ~BancoSlipRegistrado() {
        for (auto& [tipo, fabrica] : anteriores_) {
            RegistrarLayout(tipo, fabrica);
        }
    }

private:
    std::vector<std::pair<TFxTipoCobranca, FabricaLayout>> anteriores_;
};

// The beneficiary of the slip tests and one title (document 1001, nosso número 123, due on
// 10 April 2025, worth 150.75, payer José Ninguém).
inline void PrepararSlip(TFxBoleto& b, TFxTipoCobranca tipo = cobBancoInter) {
    b.Relogio = testing::RelogioFixo;
    b.Banco().SetTipoCobranca(tipo);
    TFxCedente& c = b.Cedente();
    c.Nome = QStringLiteral("Mercearia São João Ltda");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("98765"));
    c.ContaDigito = QStringLiteral("0");
    c.Logradouro = QStringLiteral("Rua das Flores");
    c.NumeroRes = QStringLiteral("100");
    c.Bairro = QStringLiteral("Centro");
    c.Cidade = QStringLiteral("Osasco");
    c.UF = QStringLiteral("SP");
    c.CEP = QStringLiteral("06029-900");
    c.Telefone = QStringLiteral("(11) 3333-4444");
}

inline TFxTitulo& NovoTituloSlip(TFxBoleto& b, const char* documento) {
    TFxTitulo& t = testing::NovoTitulo(b, documento, "123", testing::Dia(2025, 4, 10),
                                       Currency::FromRaw(1507500));
    t.SetCarteira(QStringLiteral("109"));
    t.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
    testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
    return t;
}

}  // namespace banking::teste_fc
