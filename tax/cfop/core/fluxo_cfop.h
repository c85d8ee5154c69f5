#pragma once

#include "tax/cfop/core/dados_cfop.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

namespace tax {

enum class TAcaoCFOP { acIncluir, acEditar, acExcluir };

// A set of CFOP operations (the user's register rights on the list).
class TPermissoesCFOP {
public:
    TPermissoesCFOP() = default;
    TPermissoesCFOP(std::initializer_list<TAcaoCFOP> Acoes) {
        for (TAcaoCFOP a : Acoes)
            FBits |= Bit(a);
    }
    static TPermissoesCFOP Todas() {
        return {TAcaoCFOP::acIncluir, TAcaoCFOP::acEditar, TAcaoCFOP::acExcluir};
    }
    bool Contem(TAcaoCFOP a) const { return (FBits & Bit(a)) != 0; }
    void Incluir(TAcaoCFOP a) { FBits |= Bit(a); }

private:
    static unsigned Bit(TAcaoCFOP a) { return 1u << static_cast<unsigned>(a); }
    unsigned FBits = 0;
};

enum class TEstadoCFOP { ecConfirmada, ecRejeitada, ecIndeterminada };

struct TResultadoCFOP {
    TEstadoCFOP Estado = TEstadoCFOP::ecRejeitada;
    QString Mensagem;
    QStringList Pendencias;  // captions of the missing required fields
};

TResultadoCFOP ResultadoCFOP(TEstadoCFOP Estado, const QString& Mensagem);

// The CFOP table as the flow sees it.
class IRepositorioCFOP {
public:
    virtual ~IRepositorioCFOP() = default;
    // False when the row does not exist; raises for a failed read.
    virtual bool Buscar(int Codigo, TDadosCFOP& Dados) = 0;
    // The whole write in one transaction; never raises for database failures.
    virtual void Gravar(TAcaoCFOP Acao, const TDadosCFOP& Original, TResultadoCFOP& Resultado,
                        const TDadosCFOP& Dados) = 0;
};

namespace mensagens_cfop {
inline const QString kSemPermissao = QString::fromUtf8("Sem permissão para esta operação.");
inline const QString kIndisponivel = QString::fromUtf8("Operação indisponível.");
inline const QString kNenhumaPendente = QString::fromUtf8("Nenhuma operação pendente.");
inline const QString kApuradoAusente =
    QString::fromUtf8("O CFOP não foi encontrado. A confirmação do commit continua indisponível.");
inline const QString kApuradoIgual = QString::fromUtf8(
    "O CFOP está com os valores consultados, mas a consulta não identifica quem os gravou.");
inline const QString kApuradoDiferente = QString::fromUtf8(
    "O CFOP está com valores diferentes. A confirmação do commit continua indisponível.");
}  // namespace mensagens_cfop

// The rights, then the rules (not for a delete), then the repository.
void GravarCFOPValidado(IRepositorioCFOP& Repositorio, TPermissoesCFOP Permissoes, TAcaoCFOP Acao,
                        TResultadoCFOP& Resultado, const TDadosCFOP& Dados,
                        const TDadosCFOP& Original);

// One CFOP operation at a time: idle, open (after Iniciar) and pending (after a save whose
// commit was not confirmed: only Apurar and EncerrarConferencia are possible then).
class TFluxoCFOP {
public:
    TFluxoCFOP(std::shared_ptr<IRepositorioCFOP> Repositorio, TPermissoesCFOP Permissoes);

    // Refused while an operation is open, without the right, or (edit, delete) for a row
    // that no longer exists. Dados receives the row read or the defaults of a new CFOP.
    bool Iniciar(TAcaoCFOP Acao, int Codigo, TDadosCFOP& Dados);
    void Salvar(const TDadosCFOP& Dados, TResultadoCFOP& Resultado);
    // Reads the row the pending save tried to write; never leaves the pending state.
    void Apurar(TResultadoCFOP& Resultado);
    void EncerrarConferencia();
    bool PodeFechar() const { return !FAtiva; }
    void Cancelar();

    bool Ativa() const { return FAtiva; }
    bool Pendente() const { return FPendente; }
    TAcaoCFOP Acao() const { return FAcao; }
    const TDadosCFOP& DadosPendentes() const { return FDadosPendentes; }
    TPermissoesCFOP Permissoes() const { return FPermissoes; }

private:
    void AplicarResultado(const TResultadoCFOP& Resultado);

    std::shared_ptr<IRepositorioCFOP> FRepositorio;
    TPermissoesCFOP FPermissoes;
    TAcaoCFOP FAcao = TAcaoCFOP::acIncluir;
    TDadosCFOP FOriginal;
    bool FAtiva = false;
    bool FPendente = false;
    TDadosCFOP FDadosPendentes;
};

}  // namespace tax
