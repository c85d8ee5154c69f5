/*
 * Carries one insert, edit or delete from its start to a known end. Iniciar checks the right and
 * keeps the original record, Salvar validates through Preparar and writes through the repository,
 * and the outcome decides whether the operation ends, stays open for correction or becomes
 * pending. Derived classes supply the two rules, Identificar and Preparar, by overriding them or,
 * in TFluxoComRegrasCadastro, as functions.
 */
#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"

#include <QString>
#include <functional>
#include <memory>

namespace framework {

// The write side of a registry's repository.
template <typename T>
class IRepositorioGravacaoCadastro {
public:
    virtual ~IRepositorioGravacaoCadastro() = default;
    // Original is the record given to Iniciar. Dados is mutable, so an implementation can hand
    // values back to the caller of Salvar.
    virtual TConfirmacaoCadastro Gravar(TAcaoCadastroSimples Acao, const T& Original, T& Dados,
                                        QString& Mensagem) = 0;
};

template <typename T>
using TNovoRegistro = std::function<T()>;
template <typename T>
using TIdentificarRegistro = std::function<bool(const T&)>;
template <typename T>
using TDescreverRegistro = std::function<QString(const T&)>;
// An empty result lets the write go on; any other text stops it and becomes the message of Salvar.
template <typename T>
using TPrepararRegistro =
    std::function<QString(TAcaoCadastroSimples Acao, const T& Original, T& Dados)>;

inline const QString kOperacaoIndisponivel = QStringLiteral("Operação indisponível.");

// The state of one edit operation: idle, active after Iniciar, saving during the write, and
// pending after an indeterminate outcome (no further save until it is ended).
template <typename T>
class TFluxoGravacaoCadastro {
public:
    TFluxoGravacaoCadastro(std::shared_ptr<IRepositorioGravacaoCadastro<T>> Repositorio,
                           TPermissoesCadastroSimples Permissoes)
        : FRepositorio(std::move(Repositorio)), FPermissoes(Permissoes) {}
    virtual ~TFluxoGravacaoCadastro() = default;

    virtual bool Identificar(const T& Dados) = 0;
    virtual QString Preparar(TAcaoCadastroSimples Acao, const T& Original, T& Dados) = 0;

    bool RegistroIdentificado(const T& Dados) { return Identificar(Dados); }

    // Refused while an operation runs, without the right for the action, or (edit, delete)
    // for a record that designates no row.
    bool Iniciar(TAcaoCadastroSimples Acao, const T& Original) {
        // The right is checked only here; Salvar relies on FAtivo having been set by this method.
        if (FAtivo || FGravando || !FPermissoes.Contem(Acao))
            return false;
        // An insert has no row yet, so its original needs no identification.
        if (Acao != TAcaoCadastroSimples::csIncluir && !Identificar(Original))
            return false;
        FAcao = Acao;
        FOriginal = Original;
        FAtivo = true;
        return true;
    }

    TConfirmacaoCadastro Salvar(T& Dados, QString& Mensagem) {
        Mensagem.clear();
        // A pending operation is refused because its commit may have gone through, and saving
        // again could write it twice.
        if (!FAtivo || FGravando || FPendente) {
            Mensagem = kOperacaoIndisponivel;
            return TConfirmacaoCadastro::ccRejeitada;
        }
        // This runs before FGravando is set, so an exception here leaves the operation active with
        // no flag to restore. Changes made to Dados remain even when the save is refused.
        const QString pendencia = Preparar(FAcao, FOriginal, Dados);
        if (!pendencia.isEmpty()) {
            Mensagem = pendencia;
            return TConfirmacaoCadastro::ccRejeitada;
        }
        // While this is set, a nested call to Iniciar or Salvar is refused and Cancelar does
        // nothing.
        FGravando = true;
        TConfirmacaoCadastro r = TConfirmacaoCadastro::ccRejeitada;
        try {
            r = FRepositorio->Gravar(FAcao, FOriginal, Dados, Mensagem);
        } catch (...) {
            // After an exception the operation is still active and not pending, so the caller can
            // save again or cancel.
            FGravando = false;
            throw;
        }
        FGravando = false;
        FPendente = r == TConfirmacaoCadastro::ccIndeterminada;
        // A rejected insert or edit stays active, so the caller can correct Dados and save again.
        // A rejected delete has nothing to correct and ends.
        if (r == TConfirmacaoCadastro::ccConfirmada ||
            (r == TConfirmacaoCadastro::ccRejeitada && FAcao == TAcaoCadastroSimples::csExcluir))
            Encerrar();
        return r;
    }

    bool PodeFechar() const { return !FAtivo && !FGravando; }
    bool ExclusaoIndeterminada() const {
        return FPendente && FAcao == TAcaoCadastroSimples::csExcluir;
    }
    bool Pendente() const { return FPendente; }
    bool Ativo() const { return FAtivo; }
    TAcaoCadastroSimples Acao() const { return FAcao; }
    // Has no effect on a pending operation, so an unknown outcome is not dropped by an ordinary
    // cancel; that takes EncerrarSemConfirmar.
    void Cancelar() {
        if (!FPendente && !FGravando)
            Encerrar();
    }
    void EncerrarSemConfirmar() {
        if (FPendente && !FGravando)
            Encerrar();
    }

protected:
    // FAcao is kept, so Acao() still gives the last action afterwards.
    void Encerrar() {
        FAtivo = false;
        FPendente = false;
        FOriginal = T{};
    }

    std::shared_ptr<IRepositorioGravacaoCadastro<T>> FRepositorio;
    TPermissoesCadastroSimples FPermissoes;
    T FOriginal{};
    TAcaoCadastroSimples FAcao = TAcaoCadastroSimples::csIncluir;
    bool FAtivo = false;
    bool FGravando = false;
    bool FPendente = false;
};

// A flow whose two rules are plain functions of the record type.
template <typename T>
class TFluxoComRegrasCadastro : public TFluxoGravacaoCadastro<T> {
public:
    TFluxoComRegrasCadastro(std::shared_ptr<IRepositorioGravacaoCadastro<T>> Repositorio,
                            TPermissoesCadastroSimples Permissoes,
                            TPrepararRegistro<T> PrepararRegistro,
                            TIdentificarRegistro<T> IdentificarRegistro)
        : TFluxoGravacaoCadastro<T>(std::move(Repositorio), Permissoes),
          FPreparar(std::move(PrepararRegistro)),
          FIdentificar(std::move(IdentificarRegistro)) {}

    // Both functions must be set: calling an empty std::function throws std::bad_function_call.
    bool Identificar(const T& Dados) override { return FIdentificar(Dados); }
    QString Preparar(TAcaoCadastroSimples Acao, const T& Original, T& Dados) override {
        return FPreparar(Acao, Original, Dados);
    }

private:
    TPrepararRegistro<T> FPreparar;
    TIdentificarRegistro<T> FIdentificar;
};

}  // namespace framework
