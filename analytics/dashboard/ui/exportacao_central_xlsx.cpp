#include "analytics/dashboard/ui/exportacao_central_xlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "analytics/dashboard/core/indicadores_central.h"
#include "platform/base/gravacao_substituta.h"
#include "platform/ui/planilha_celulas.h"

namespace analytics {
namespace {

QString FormatoCelula(TFormatoMedidaCentral f) {
    switch (f) {
        case TFormatoMedidaCentral::fmInteiro:
            return QStringLiteral("#,##0");
        case TFormatoMedidaCentral::fmPercentual:
            return QStringLiteral("0.0\"%\"");
        case TFormatoMedidaCentral::fmData:
            return QStringLiteral("dd/mm/yyyy");
        default:
            return QStringLiteral("#,##0.0000");
    }
}

}  // namespace

void ExportarCentralXLSX(const QString& Arquivo, const TPaginaCentral& Pagina,
                         const QString& Criterios, const TProgressoExportacaoCentral& Progresso) {
    const TDetalheCentral& d = Pagina.Detalhe;
    if (d.Linhas.size() < d.TotalLinhas) {
        throw EArgumentoCentral(
            QString::fromUtf8("A exportação completa exige todos os registros do recorte."));
    }
    const QString destino = QFileInfo(Arquivo).absoluteFilePath();
    const QString temporario = QFileInfo(destino).absoluteDir().filePath(
                                   QUuid::createUuid().toString(QUuid::WithoutBraces)) +
                               QStringLiteral(".xlsx");
    const QString f = QStringLiteral("dd/MM/yyyy");
    platform::base::GravarSubstituindo(destino, temporario, [&](const QString& caminho) {
        platform::ui::TPlanilhaCelulas p(caminho);
        const int colunas = static_cast<int>(d.Colunas.size());
        for (int c = 0; c < colunas; ++c) {
            p.LarguraPixels(c, 150);
        }
        p.Texto(0, 0, Pagina.Empresa + QString::fromUtf8(" — Central Gerencial — ") + d.Titulo);
        p.Texto(1, 0,
                QString::fromUtf8("Período de ") + Pagina.Periodo.Inicio.toString(f) +
                    QStringLiteral(" a ") + Pagina.Periodo.Fim.toString(f));
        p.Texto(2, 0, Pagina.Contexto);
        p.Texto(3, 0, Criterios);
        p.Texto(4, 0,
                QStringLiteral("Atualizado em ") +
                    Pagina.AtualizadoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        for (int i = 0; i < 4; ++i) {
            const TIndicadorCentral& ind = Pagina.Indicadores[i];
            p.Texto(5 + i, 0, ind.Titulo);
            p.Numero(5 + i, 1, ind.Valor.ToDouble(), QStringLiteral("#,##0.00"));
            p.Texto(5 + i, 2, ind.Observacao);
        }
        for (int c = 0; c < colunas; ++c) {
            p.Texto(10, c, d.Colunas.at(c).Titulo);
        }
        const int linhas = static_cast<int>(d.Linhas.size());
        for (int r = 0; r < linhas; ++r) {
            const TLinhaCentral& l = d.Linhas.at(r);
            for (int c = 0; c < colunas && c < l.Celulas.size(); ++c) {
                const TCelulaCentral& cel = l.Celulas.at(c);
                if (cel.Nulo) {
                    continue;
                }
                const TFormatoMedidaCentral fm = d.Colunas.at(c).Formato;
                if (fm == TFormatoMedidaCentral::fmTexto) {
                    p.Texto(11 + r, c, cel.Texto);
                } else if (fm == TFormatoMedidaCentral::fmData) {
                    p.Data(11 + r, c, DataDoNumeroCentral(cel.Numero), FormatoCelula(fm));
                } else {
                    p.Numero(11 + r, c, cel.Numero.ToDouble(), FormatoCelula(fm));
                }
            }
            if (Progresso && r % 100 == 0) {
                Progresso(static_cast<int>(qint64(r + 1) * 90 / linhas));
            }
        }
        p.CongelarLinhas(11);
        if (Progresso) {
            Progresso(95);
        }
        p.Fechar();
    });
    if (Progresso) {
        Progresso(100);
    }
}

}  // namespace analytics
