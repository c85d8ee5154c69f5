#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "analytics/analyses/core/visoes_analise.h"

namespace platform::db {
class Connection;
}

namespace analytics {

// The only code that reads and writes the centre's four tables (TB_CA_VISAO, TB_CA_REVISAO,
// TB_CA_ACESSO, TB_CA_PREFERENCIA). Every call opens its own transactional UTF8 connection on
// the definition, checks the session user's role on the view it touches (owner 'D', 'E', 'C';
// an archived view gives nobody a role) and frees the connection at the end. Writes read the
// view row with lock ("nowait": a row held by another workstation fails at once), revisions
// are only ever inserted, and each save carries its operation id so that a save whose commit
// answer was lost can be found by Conferir.
class TRepositorioVisoesAnalise : public IGravacaoVisaoAnalise, public IAcessoVisoesAnalise {
public:
    // EArgumentoAnalise "A persistência exige usuário e empresa da sessão." without both.
    TRepositorioVisoesAnalise(const QString& Definicao, const TPermissoesAnalise& Permissoes);

    TResultadoGravacaoAnalise Salvar(const TVisaoAnalise& Visao, const QString& Operacao) override;
    TResultadoGravacaoAnalise Conferir(const QString& Operacao) override;

    QVector<TItemBibliotecaAnalise> Listar() override;
    TVisaoAnalise Carregar(qint64 Id) override;
    QVector<TRevisaoVisaoAnalise> Revisoes(qint64 Id) override;
    QVector<TDestinatarioAnalise> Destinatarios(qint64 Id) override;
    TPreferenciaAnalise Preferencia(qint64 Id) override;
    void SalvarPreferencia(const TPreferenciaAnalise& Preferencia, qint64 Id) override;
    void Compartilhar(qint32 Usuario, const QString& Papel, qint64 Id) override;
    void Arquivar(qint32 RevisaoEsperada, qint64 Id) override;

private:
    std::unique_ptr<platform::db::Connection> Conexao() const;
    QString PapelNaVisao(platform::db::Connection& Conexao, qint64 Id, bool Bloquear) const;
    void ExigirPapel(platform::db::Connection& Conexao, bool Edicao, bool Propriedade,
                     qint64 Id) const;
    TVisaoAnalise CarregarEm(platform::db::Connection& Conexao, qint64 Id) const;

    QString FDefinicao;
    TPermissoesAnalise FPermissoes;
};

// Tests only: a step run right before a save's commit is sent (to cut the link there).
void DefinirAntesDeConfirmarVisaoAnalise(std::function<void()> Passo);

}  // namespace analytics
