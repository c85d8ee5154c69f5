#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace serviceorders {

using platform::base::Currency;
using platform::base::TDateTime;

// The four item sections of a workshop order, in the order every loop follows.
enum class TCategoriaItemOSMecanica { Mercadoria, Servico, MercadoriaTerceiro, ServicoTerceiro };
inline constexpr std::array<TCategoriaItemOSMecanica, 4> kCategoriasOSMecanica = {
    TCategoriaItemOSMecanica::Mercadoria, TCategoriaItemOSMecanica::Servico,
    TCategoriaItemOSMecanica::MercadoriaTerceiro, TCategoriaItemOSMecanica::ServicoTerceiro};

// "Mercadorias", "Serviços", "Mercadorias de terceiros", "Serviços de terceiros".
QString NomeCategoriaOSMecanica(TCategoriaItemOSMecanica Categoria);
// TB_OSITEM, TB_OSSERVICO, TB_OSITEMTERCEIRO, TB_OSSERVICOTERCEIRO.
QString TabelaCategoriaOSMecanica(TCategoriaItemOSMecanica Categoria);
// True for the two goods sections.
bool CategoriaMercadoria(TCategoriaItemOSMecanica Categoria);

struct TItemOSMecanica {
    int Produto = 0;
    QString Unidade;
    Currency Quantidade;
    Currency ValorUnitario;
};

struct TVeiculoOSMecanica {
    QString Placa;  // without "-"
    int Quilometragem = 0;
    int Combustivel = 0;
};

// One workshop order: head, vehicle and the lines of its four sections.
struct TRascunhoOSMecanica {
    int Codigo = 0;
    int Cliente = 0;
    int Mecanico = 0;
    QString Requisicao;
    QString Observacao;
    QString Situacao;
    TDateTime Entrada = 0;
    TDateTime Cadastro = 0;
    TDateTime Entrega = 0;
    TDateTime Fechamento = 0;
    TVeiculoOSMecanica Veiculo;
    std::array<QList<TItemOSMecanica>, 4> Itens;

    QList<TItemOSMecanica>& Secao(TCategoriaItemOSMecanica c) { return Itens[size_t(c)]; }
    const QList<TItemOSMecanica>& Secao(TCategoriaItemOSMecanica c) const {
        return Itens[size_t(c)];
    }
};

// A new line: everything cleared, quantity 1.
TItemOSMecanica NovoItemOSMecanica();
// A new order entered and registered at the moment given.
TRascunhoOSMecanica NovaOSMecanica(TDateTime Momento);
// The pending fields, in order; empty when the order is complete.
QStringList ValidarOSMecanica(const TRascunhoOSMecanica& Dados);
// Head and vehicle equal (date-times exactly).
bool MesmoCabecalhoOSMecanica(const TRascunhoOSMecanica& A, const TRascunhoOSMecanica& B);
// The head, and every section line by line.
bool MesmaOSMecanica(const TRascunhoOSMecanica& A, const TRascunhoOSMecanica& B);
bool MesmoItemOSMecanica(const TItemOSMecanica& A, const TItemOSMecanica& B);

}  // namespace serviceorders
