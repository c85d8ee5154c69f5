#pragma once

#include <QString>
#include <QVector>
#include <memory>

#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

// A listed view with the session user's standing on it.
struct TItemBibliotecaAnalise {
    TVisaoAnalise Visao;
    QString ProprietarioNome;
    QString Papel;              // 'D' owner, 'E' edits, 'C' consults
    QString ProblemaDefinicao;  // why the stored definition is unusable here; empty when usable
    bool Favorita = false;
    TDateTime AlteradaEm = 0;
};

struct TRevisaoVisaoAnalise {
    qint32 Numero = 0;
    qint32 Autor = 0;
    TDateTime CriadaEm = 0;
    QString Nome;
    QString Descricao;
    QString Pasta;
    QString Definicao;  // the stored JSON text
};

struct TDestinatarioAnalise {
    qint32 Usuario = 0;
    QString Nome;
    QString Papel;  // '', 'C' or 'E'
};

enum class TEstadoGravacaoAnalise : std::uint8_t {
    egRejeitada = 0,      // nothing was written
    egConfirmada = 1,     // committed
    egIndeterminada = 2,  // the commit was sent and its outcome is unknown
};

struct TResultadoGravacaoAnalise {
    TEstadoGravacaoAnalise Estado = TEstadoGravacaoAnalise::egRejeitada;
    QString Mensagem;
    TVisaoAnalise Visao;  // the view as saved
};

// Saving a view and finding a save whose outcome was lost. Salvar never raises.
class IGravacaoVisaoAnalise {
public:
    virtual ~IGravacaoVisaoAnalise() = default;
    virtual TResultadoGravacaoAnalise Salvar(const TVisaoAnalise& Visao,
                                             const QString& Operacao) = 0;
    virtual TResultadoGravacaoAnalise Conferir(const QString& Operacao) = 0;
};

// The library of views: reading, revisions, sharing, archive and the user's preferences.
class IAcessoVisoesAnalise {
public:
    virtual ~IAcessoVisoesAnalise() = default;
    virtual QVector<TItemBibliotecaAnalise> Listar() = 0;
    virtual TVisaoAnalise Carregar(qint64 Id) = 0;
    virtual QVector<TRevisaoVisaoAnalise> Revisoes(qint64 Id) = 0;
    virtual QVector<TDestinatarioAnalise> Destinatarios(qint64 Id) = 0;
    virtual TPreferenciaAnalise Preferencia(qint64 Id) = 0;
    virtual void SalvarPreferencia(const TPreferenciaAnalise& Preferencia, qint64 Id) = 0;
    virtual void Compartilhar(qint32 Usuario, const QString& Papel, qint64 Id) = 0;
    virtual void Arquivar(qint32 RevisaoEsperada, qint64 Id) = 0;
};

// Between the windows and the repository: checks the rights and the view before a save, and
// refuses a new save while the outcome of the last one is unknown, until Conferir finds it or
// the user ends the check. Used from the main thread only.
class TGravacaoVisaoAnalise {
public:
    // EArgumentoAusenteAnalise "Informe a persistência das visões." without a repository.
    TGravacaoVisaoAnalise(std::shared_ptr<IGravacaoVisaoAnalise> Repositorio,
                          const TPermissoesAnalise& Permissoes);

    TResultadoGravacaoAnalise Salvar(const TVisaoAnalise& Visao);
    TResultadoGravacaoAnalise Conferir();
    // EOperacaoAnalise "Aguarde o encerramento da gravação." while a save runs.
    void EncerrarConferencia();

    bool Pendente() const { return FPendente; }
    bool Gravando() const { return FGravando; }
    const QString& Operacao() const { return FOperacao; }

private:
    std::shared_ptr<IGravacaoVisaoAnalise> FRepositorio;
    TPermissoesAnalise FPermissoes;
    QString FOperacao;
    bool FPendente = false;
    bool FGravando = false;
};

// Whether the session user may save that view: a new one needs Criar and to be its owner, an
// existing one Editar; the company must be the session's and the dataset readable.
bool GravacaoVisaoPermitida(const TPermissoesAnalise& Permissoes, const TVisaoAnalise& Visao);

}  // namespace analytics
