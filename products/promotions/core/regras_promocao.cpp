/*
 * Holds the rules a promotion passes before it reaches the store, and the comparison by which two
 * states of it count as the same. Saving goes through permission, validation and the write, and
 * stops at the first refusal. Deleting needs only permission and a saved code.
 */
#include "products/promotions/core/regras_promocao.h"

#include "framework/common/core/campos_obrigatorios.h"

#include <QSet>
#include <cstdlib>

namespace products {

using framework::TCampoObrigatorio;
using namespace mensagens_promocao;

TPromocao NovaPromocao(int Usuario, const QDateTime& Cadastro) {
    TPromocao p;
    p.Usuario = Usuario;
    p.Cadastro = Cadastro;
    return p;
}

QString ValidarPromocao(const TPromocao& Promocao) {
    QVector<TCampoObrigatorio> campos{
        {QStringLiteral("Descrição da promoção"), !Promocao.Descricao.trimmed().isEmpty()},
        {QStringLiteral("Data de validade"), Promocao.Validade.isValid()},
        {QStringLiteral("Usuário"), Promocao.Usuario > 0},
        {QStringLiteral("Data de cadastro"), Promocao.Cadastro.isValid()},
    };
    for (int i = 0; i < Promocao.Produtos.size(); ++i) {
        const TProdutoPromocao& p = Promocao.Produtos.at(i);
        // Lines are numbered from 1 in the message, and a line without product and price adds two
        // entries.
        campos.append({QStringLiteral("Produto da linha %1").arg(i + 1), p.Codigo > 0});
        campos.append({QStringLiteral("Valor promocional da linha %1").arg(i + 1), p.TemPreco});
    }
    const QString faltam = framework::MensagemCamposObrigatorios(campos);
    if (!faltam.isEmpty())
        return faltam;
    // Every code is above 0 here, because a line without a product has already returned. With the
    // codes 10, 11, 11, 10 the answer names 11, whose second appearance comes first.
    QSet<int> vistos;
    for (const TProdutoPromocao& p : Promocao.Produtos) {
        if (vistos.contains(p.Codigo))
            return kRepetido.arg(p.Codigo);
        vistos.insert(p.Codigo);
    }
    return {};
}

TResultadoGravacaoPromocao SalvarPromocao(IPersistenciaPromocao& Persistencia,
                                          const TPromocao& Promocao, bool Permitido) {
    TResultadoGravacaoPromocao r;
    // Estado starts as rejected, so the early returns only have to fill in the message.
    r.Codigo = Promocao.Codigo;
    if (!Permitido) {
        r.Mensagem = kSemPermissao;
        return r;
    }
    r.Mensagem = ValidarPromocao(Promocao);
    if (!r.Mensagem.isEmpty())
        return r;
    return Persistencia.Gravar(Promocao, false);
}

TResultadoGravacaoPromocao ExcluirPromocao(IPersistenciaPromocao& Persistencia, int Codigo,
                                           bool Permitido) {
    if (Permitido && Codigo > 0) {
        // Only the code travels with a deletion; the other fields stay empty and are not
        // validated.
        TPromocao p;
        p.Codigo = Codigo;
        return Persistencia.Gravar(p, true);
    }
    TResultadoGravacaoPromocao r;
    r.Codigo = Codigo;
    r.Mensagem = kExclusaoIndisponivel;
    return r;
}

bool MesmaPromocao(const TPromocao& A, const TPromocao& B) {
    if (A.Codigo != B.Codigo || A.Descricao != B.Descricao || A.Validade != B.Validade ||
        A.Usuario != B.Usuario || A.Produtos.size() != B.Produtos.size())
        return false;
    if (A.Cadastro.isValid() != B.Cadastro.isValid())
        return false;
    // The tolerance works in both directions: 1 ms later still matches, 2 ms earlier does not.
    if (A.Cadastro.isValid() && std::abs(A.Cadastro.msecsTo(B.Cadastro)) > 1)
        return false;
    // Lines match by code and price in whatever order they come. Only B's lines are looked up, so
    // a line that A has in excess is caught by the size comparison above.
    for (const TProdutoPromocao& b : B.Produtos) {
        bool achou = false;
        for (const TProdutoPromocao& a : A.Produtos) {
            if (a.Codigo == b.Codigo && a.Preco == b.Preco) {
                achou = true;
                break;
            }
        }
        if (!achou)
            return false;
    }
    return true;
}

}  // namespace products
