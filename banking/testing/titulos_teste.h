#pragma once

#include <QDateTime>

#include "banking/boleto/core/fx_boleto.h"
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

}  // namespace banking::testing
