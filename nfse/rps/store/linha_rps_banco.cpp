#include "nfse/rps/store/linha_rps_banco.h"

#include "platform/db/cached_updates.h"
#include "platform/db/query.h"

namespace nfse {

QVariant TLinhaConsultaRPS::Valor(const QString& AColuna) const {
    return consulta_.FieldByName(AColuna).Value();
}

QVariant TLinhaTabelaRPS::Valor(const QString& AColuna) const {
    return tabela_.Value(linha_, AColuna);
}

int TLinhasTabelaRPS::Quantidade() const {
    return tabela_.RowCount();
}

QVariant TLinhasTabelaRPS::Valor(int ALinha, const QString& AColuna) const {
    return tabela_.Value(ALinha, AColuna);
}

TLinhasMemoriaRPS LinhasDaConsulta(platform::db::Query& AConsulta) {
    QStringList colunas;
    for (int i = 0; i < AConsulta.FieldCount(); ++i)
        colunas << AConsulta.Fields(i).Name();
    TLinhasMemoriaRPS linhas(colunas);
    for (; !AConsulta.Eof(); AConsulta.Next()) {
        QVariantList valores;
        for (int i = 0; i < AConsulta.FieldCount(); ++i)
            valores << AConsulta.Fields(i).Value();
        linhas.Adicionar(valores);
    }
    return linhas;
}

}  // namespace nfse
