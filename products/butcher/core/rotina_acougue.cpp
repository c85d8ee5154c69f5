/*
 * Holds the arithmetic and the validation of a butcher routine, apart from any screen or storage.
 * The loss is derived from the cuts each time instead of being stored, and validation uses it to
 * catch cuts heavier than the piece. Saving builds the list of pending items first and hands it,
 * with the permission, to the shared document save.
 */
#include "products/butcher/core/rotina_acougue.h"

#include "platform/fxutil/arredondamento.h"

namespace products {

using platform::base::Currency;
using namespace mensagens_rotina;

TRotinaAcougue NovaRotinaAcougue(const QDateTime& Cadastro) {
    TRotinaAcougue r;
    r.Cadastro = Cadastro;
    r.PesoTotal = Currency::FromInt(1);
    return r;
}

Currency PesoCortes(const TRotinaAcougue& Rotina) {
    Currency soma;
    for (const TCorteRotinaAcougue& c : Rotina.Cortes)
        soma += c.Quantidade;
    return soma;
}

Currency PerdaRotina(const TRotinaAcougue& Rotina) {
    // Goes negative when the cuts outweigh the piece: 10 kg with cuts of 4 and 7 gives -1.
    return Rotina.PesoTotal - PesoCortes(Rotina);
}

Currency CustoUnitarioRotina(Currency CustoTotal, Currency PesoTotal) {
    // Also keeps a zero weight out of the division below.
    if (CustoTotal <= Currency() || PesoTotal <= Currency())
        return Currency();
    return platform::fxutil::ArredondarAbnt(CustoTotal / PesoTotal, 2);
}

QString PendenciasCortes(const QVector<TCorteRotinaAcougue>& Cortes) {
    QString r;
    for (int i = 0; i < Cortes.size(); ++i) {
        // Product codes start at 1, so anything lower counts as not chosen.
        if (Cortes[i].Produto < 1)
            r += QStringLiteral("\nItem %1: produto").arg(i + 1);
        if (Cortes[i].Quantidade <= Currency())
            r += QStringLiteral("\nItem %1: quantidade").arg(i + 1);
    }
    return r;
}

QString PendenciasRotinaAcougue(const TRotinaAcougue& r) {
    QString p;
    if (r.Produto < 1)
        p += QStringLiteral("\nProduto a desmembrar");
    if (!r.Cadastro.isValid())
        p += QStringLiteral("\nData de cadastro");
    if (r.PesoTotal <= Currency())
        p += QStringLiteral("\nPeso total");
    if (r.Cortes.isEmpty())
        p += QStringLiteral("\nItens do desmembramento");
    p += PendenciasCortes(r.Cortes);
    // The rules run only on complete data, so the registration date is valid when compared. That
    // comparison uses dates alone, so an execution earlier on the same day passes.
    if (!p.isEmpty())
        return p;
    // Then the rules, each broken one after a line break.
    if (r.Execucao.isValid() && r.Execucao.date() < r.Cadastro.date())
        p += QStringLiteral("\n") + kExecucaoAntes;
    if (PerdaRotina(r) < Currency())
        p += QStringLiteral("\n") + kPesoMaior;
    for (int i = 0; i < r.Cortes.size(); ++i)
        if (r.Cortes[i].Produto == r.Produto)
            p += QStringLiteral("\n") + kMembroDesmembrado.arg(i + 1);
    return p;
}

int GravarRotinaAcougue(IRepositorioRotinaAcougue& Repositorio, const TRotinaAcougue& Original,
                        const TRotinaAcougue& Rotina, bool PodeGravar) {
    // The pending items are worked out before the call, even when PodeGravar is false.
    return GravarDocumentoValidado(Repositorio, Original, Rotina, PodeGravar, kSemPermissao,
                                   kConfira, PendenciasRotinaAcougue(Rotina));
}

}  // namespace products
