#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>
#include <array>

namespace registrations {

// What the point-of-sale program does when the payment method is used; bit 0 first.
enum class TOpcaoFinalizadora {
    ofSolicitarCliente,
    ofImprimirCheque,
    ofExigirSupervisor,
    ofAbrirGaveta,
    ofDarTroco,
    ofUsarTEF,
    ofIntegrarFinanceiro,
    ofParcelar,
    ofLancarCaixa
};

// A set of options, as the bits of its ordinal values.
class TOpcoesFinalizadora {
public:
    TOpcoesFinalizadora() = default;
    TOpcoesFinalizadora(std::initializer_list<TOpcaoFinalizadora> opcoes) {
        for (auto o : opcoes)
            Incluir(o);
    }
    static TOpcoesFinalizadora DoValor(unsigned valor) {
        TOpcoesFinalizadora o;
        o.bits_ = valor & 0x1FF;
        return o;
    }
    bool Contem(TOpcaoFinalizadora o) const { return (bits_ & Bit(o)) != 0; }
    void Incluir(TOpcaoFinalizadora o) { bits_ |= Bit(o); }
    void Excluir(TOpcaoFinalizadora o) { bits_ &= ~Bit(o); }
    void Definir(TOpcaoFinalizadora o, bool Valor) { Valor ? Incluir(o) : Excluir(o); }
    unsigned Valor() const { return bits_; }
    bool operator==(const TOpcoesFinalizadora&) const = default;

private:
    static unsigned Bit(TOpcaoFinalizadora o) { return 1u << static_cast<unsigned>(o); }
    unsigned bits_ = 0;
};

// An option with its column ("S" or "N") and its caption in the edit tab.
struct TColunaOpcaoFinalizadora {
    TOpcaoFinalizadora Opcao;
    const char* Coluna;
    const char* Legenda;
};
// The nine options in their order.
const std::array<TColunaOpcaoFinalizadora, 9>& ColunasOpcoesFinalizadora();

struct TDadosFinalizadora {
    QString Tipo;           // "1" to "8"
    int Natureza = 0;       // posting nature; 0: none (NULL)
    int PagamentoNFCe = 0;  // ID of TB_PAGAMENTO_TIPO; 0: none (NULL)
    TOpcoesFinalizadora Opcoes;
    bool operator==(const TDadosFinalizadora&) const = default;
};

// A payment method of the point of sale; Valor is the maximum change.
struct TRegistroFinalizadora {
    QString Codigo;
    QString Descricao;
    TDadosFinalizadora Finalizadora;
    platform::base::Currency Valor;
};

inline const QString kMenuFinalizadora = QStringLiteral("btnCadPDVFinalizadora");
inline constexpr int kLimiteDescricaoFinalizadora = 15;

// The kinds ("1" = "Dinheiro" ... "8" = "PIX Manual").
const std::array<std::pair<const char*, const char*>, 8>& TiposFinalizadora();
// Whether the kind posts to the financial module ("Integrar financeiro" enabled): "2", "3", "5".
bool TipoIntegraFinanceiro(const QString& Tipo);

framework::TDefinicaoCadastro DefinicaoCadastroFinalizadoras();

// Kind "1", no nature, NFC-e payment type 1, the options of the drawer, change, financial
// module and cash book (344), no maximum change.
TRegistroFinalizadora NovaFinalizadora();
bool IdentificarFinalizadora(const TRegistroFinalizadora& Dados);
QString DescreverFinalizadora(const TRegistroFinalizadora& Dados);
// Description (at most 15) and kind required, listed together.
QString PrepararFinalizadora(framework::TAcaoCadastroSimples Acao,
                             const TRegistroFinalizadora& Original, TRegistroFinalizadora& Dados);

}  // namespace registrations
