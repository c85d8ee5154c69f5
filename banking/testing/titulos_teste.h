#pragma once

#include <QByteArray>
#include <QDateTime>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"

// Payers, guarantors and titles of the layout tests: one set of people and addresses, so that
// each bank's golden files and field cases are built the same way.
namespace banking::testing {

// 10 March 2025, 14:30:15: the clock of every golden file.
QDateTime RelogioFixo();
TDateTime Dia(int ano, int mes, int dia);

// Where a payer or guarantor lives.
struct Endereco {
    const char* cidade;
    const char* uf;
    const char* cep;
};

// José Ninguém, CPF 123.456.789-09, Rua A 10, Centro.
void PagadorPessoaFisica(TFxSacado& s, const Endereco& e);
// Ana Paula Comércio, CNPJ 11.444.777/0001-61, Av. Brasil 200, Centro.
void PagadorPessoaJuridica(TFxSacado& s, const Endereco& e);

// The guarantor cases of the remittances: none, a person (CPF) or a company (CNPJ).
enum class Avalista { Nenhum, Cpf, Cnpj };
// Carlos Avalista, CPF 529.982.247-25, Rua B 5, Sul; or Fábrica Avalista São Luís Ltda,
// CNPJ 45.298.617/0001-73, Rua Ômega 7, Vila Séria; or no guarantor at all.
void DefinirAvalista(TFxSacadoAvalista& a, Avalista tipo, const Endereco& e);

// A new title in the component's list: document and nosso número, issued on 10 March 2025,
// due and worth what is given.
TFxTitulo& NovoTitulo(TFxBoleto& b, const char* documento, const char* nossoNumero,
                      TDateTime vencimento, Currency valor);

// A title of the layout tests in `carteira` with `nossoNumero`: issued on 10 March 2025, due
// on 10 April 2025, worth 150.00.
TFxTitulo& TituloDeCarteira(TFxBoleto& b, const char* carteira, const char* nossoNumero);

// The company's title of the golden files: document 1002 of Ana Paula Comércio in Barueri
// (sala 3), due on 20 April 2025, worth `valor`, accepted, with a discount of 10.00 until
// 15 April, a rebate of 5.00 and a fixed fine of 24.69 (each layout adds its own fields).
void TituloDeEmpresa(TFxTitulo& t, Currency valor);

// The beneficiary of the golden files: Mercearia São João Ltda, CNPJ 11.222.333/0001-81
// (each layout adds its branch, account and codes).
void BeneficiarioDeTeste(TFxCedente& c);

// The remittance numbered `numero` as the component writes it.
QByteArray RemessaEmMemoria(TFxBoleto& b, int numero);
// The component reads `dados` as a return file.
void LerRetornoEmMemoria(TFxBoleto& b, const QByteArray& dados);
// The file with `valor` written over line `linha` (1-based, lines ended by LF) from `pos`.
QByteArray Trocar(const QByteArray& original, int linha, int pos, const char* valor);

}  // namespace banking::testing
