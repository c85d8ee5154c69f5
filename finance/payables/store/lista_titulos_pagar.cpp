#include "finance/payables/store/lista_titulos_pagar.h"

#include "finance/payables/store/titulos_pagar.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"

#include <QHash>
#include <QStringList>

namespace finance {

QString MontarCondicaoTitulosPagar(const TFiltroTitulosPagar& f, const QDate& Hoje,
                                   QVariantMap& p) {
    p.clear();
    if (f.Inicio.isValid() != f.Fim.isValid() || (f.Inicio.isValid() && f.Inicio > f.Fim))
        throw framework::EArgumentException(kMsgPeriodoInvalidoPagar);
    QStringList partes;
    switch (f.Situacao) {
        case 1:
            partes << QStringLiteral("PAG_SITUACAO = 'A'");
            break;
        case 2:
            partes << QStringLiteral("PAG_SITUACAO = 'L'");
            break;
        case 3:
            partes << QStringLiteral("PAG_SITUACAO = 'A' and PAG_DTVENCIMENTO <= :Hoje");
            p.insert(QStringLiteral("Hoje"), Hoje);
            break;
        default:
            break;
    }
    if (f.Inicio.isValid()) {
        static const char* const colunas[] = {"PAG_DTCADASTRO", "PAG_DTEMISSAO", "PAG_DTQUITACAO",
                                              "PAG_DTVENCIMENTO"};
        const QString coluna =
            QLatin1String(colunas[f.TipoData >= 0 && f.TipoData < 4 ? f.TipoData : 0]);
        partes << QStringLiteral("%1 >= :Inicio and %1 < :FimMaisUm").arg(coluna);
        p.insert(QStringLiteral("Inicio"), f.Inicio);
        p.insert(QStringLiteral("FimMaisUm"), f.Fim.addDays(1));
    }
    if (f.Fornecedor > 0) {
        partes << QStringLiteral("PAG_IDFORNECEDOR = :Fornecedor");
        p.insert(QStringLiteral("Fornecedor"), f.Fornecedor);
    }
    if (f.Natureza > 0) {
        partes << QStringLiteral("PAG_IDNATLANCAMENTO = :Natureza");
        p.insert(QStringLiteral("Natureza"), f.Natureza);
    }
    if (f.TipoDocumento > 0) {
        partes << QStringLiteral("PAG_IDTIPODOCUMENTO = :TipoDocumento");
        p.insert(QStringLiteral("TipoDocumento"), f.TipoDocumento);
    }
    if (!f.Documento.isEmpty()) {
        partes << QStringLiteral("PAG_NUMDOCUMENTO = :Documento");
        p.insert(QStringLiteral("Documento"), f.Documento);
    }
    return partes.join(QStringLiteral(" and "));
}

QString LegendaSituacaoPagar(int Situacao) {
    static const char* const nomes[] = {"Todas", "Abertas", "Liquidadas", "Vencidas"};
    return QString::fromUtf8("Situação \"%1\", ")
        .arg(QLatin1String(nomes[Situacao >= 0 && Situacao < 4 ? Situacao : 0]));
}

QString ParcelasTituloPagar(int Parcela, int Parcelas) {
    return QStringLiteral("%1/%2")
        .arg(Parcela, 2, 10, QLatin1Char('0'))
        .arg(Parcelas, 2, 10, QLatin1Char('0'));
}

void CalcularListaTitulosPagar(platform::db::MemoryTable& Lista) {
    // The columns looked up once, on the first row.
    QHash<QString, int> indices;
    const auto indice = [&Lista, &indices](const QString& nome) {
        auto it = indices.find(nome);
        if (it == indices.end())
            it = indices.insert(nome, Lista.FieldIndex(nome));
        return it.value();
    };
    CalcularColunasListaTitulos(Lista, QStringLiteral("calc_Parcelas"), [&](int i) {
        const TTituloPagar t = LerTituloPagar([&](const QString& nome) {
            const int c = indice(nome);
            return c < 0 ? QVariant() : Lista.ValueAt(i, c);
        });
        return TColunasCalculadasLinha{CalcularCamposTituloPagar(t), t.Parcela, t.Parcelas};
    });
}

TSelecaoBaixaPagar ResumirSelecaoPagar(const platform::db::MemoryTable& t,
                                       const QVector<int>& Posicoes, int Focada) {
    TSelecaoBaixaPagar r;
    const auto valor = [&t](int linha, const char* campo) {
        const int c = t.FieldIndex(QLatin1String(campo));
        return c < 0 ? QVariant() : t.ValueAt(linha, c);
    };
    QVector<int> linhas = Posicoes;
    if (linhas.isEmpty() && Focada >= 0)
        linhas = {Focada};
    QVector<std::int64_t> codigos;
    for (int linha : linhas) {
        codigos.append(valor(linha, "PAG_IDPAGAR").toLongLong());
        r.Principal = r.Principal + VariantParaMoeda(valor(linha, "PAG_VALOR"));
        r.Juros = r.Juros + VariantParaMoeda(valor(linha, "calc_VlrJuros"));
        r.Descontos = r.Descontos + VariantParaMoeda(valor(linha, "calc_VlrDescontos"));
        r.Total = r.Total + VariantParaMoeda(valor(linha, "calc_VlrTotal"));
    }
    r.Registros = JuntarCodigos(codigos);
    r.Quantidade = int(codigos.size());
    if (Focada >= 0) {
        r.Natureza = valor(Focada, "PAG_IDNATLANCAMENTO").toInt();
        r.Vencimento = VariantParaData(valor(Focada, "PAG_DTVENCIMENTO"));
    }
    return r;
}

}  // namespace finance
