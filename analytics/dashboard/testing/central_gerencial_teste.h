#pragma once
// Fixture of the dashboard window's tests: a fresh database per suite as the program's
// connection, scripted messages, users with chosen menu rights and pages built to show.

#include "analytics/dashboard/core/consultar_central.h"
#include "analytics/dashboard/store/consulta_central_firedac.h"
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/usuarios_teste.h"

#include <QTabBar>
#include <QTest>
#include <memory>

namespace analytics::teste {

class CentralGerencialTest : public framework::teste::UsuariosJanelaTest {
protected:
    void SetUp() override {
        UsuariosJanelaTest::SetUp();
        qputenv("TZ", "America/Sao_Paulo");
    }
    void TearDown() override {
        janela_.reset();
        UsuariosJanelaTest::TearDown();
    }

    // A user with access to the menu items (edit and export rights as asked), logged in.
    int EntrarCom(const QStringList& menus, bool alterar = false, bool exportar = false) {
        const int codigo = Usuario(QStringLiteral("CENTRAL%1").arg(++usuarios_),
                                   QStringLiteral("x"), QStringLiteral("U"));
        for (const QString& m : menus)
            banco_->Direito(codigo, m, QStringLiteral("S"), QStringLiteral("N"),
                            alterar ? QStringLiteral("S") : QStringLiteral("N"),
                            QStringLiteral("N"),
                            exportar ? QStringLiteral("S") : QStringLiteral("N"));
        Entrar(codigo);
        return codigo;
    }

    static TPermissoesCentral Todas() {
        TPermissoesCentral p;
        for (int s = 0; s < 5; ++s) {
            p.Consultar << TSecaoCentral(s);
            p.Exportar << TSecaoCentral(s);
        }
        p.ConsultarDevolucoes = p.ExportarDevolucoes = true;
        p.ConsultarCancelamentos = p.ExportarCancelamentos = true;
        return p;
    }

    // A window on the suite's database (not shown, no read yet).
    TfrmCentralGerencial& Janela(const TPermissoesCentral& Permissoes = Todas(),
                                 const QString& Definicao = framework::kDefinicaoConexao) {
        janela_ = std::make_unique<TfrmCentralGerencial>();
        janela_->Configurar(std::make_shared<TConsultaCentralFireDAC>(Definicao), Permissoes);
        return *janela_;
    }
    // Selects the section's tab without reading.
    static void Aba(TfrmCentralGerencial& j, TSecaoCentral Secao) {
        const QSignalBlocker b(j.SecoesAbas);
        j.SecoesAbas->setCurrentIndex(int(j.Secoes().indexOf(Secao)));
    }
    static bool Aguardar(TfrmCentralGerencial& j) {
        return QTest::qWaitFor([&j] { return !j.EmLeitura(); }, 30000);
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos)
            r << d.Titulo + QStringLiteral(" / ") + d.Mensagem;
        return r;
    }

    // A page of the section with the columns and Linhas rows of TotalLinhas; cell (r, c) is
    // "T<r>" in text columns and r + 1 elsewhere.
    static TPaginaCentral Pagina(TSecaoCentral Secao, const QVector<TColunaCentral>& Colunas = {},
                                 int Linhas = 0, int Total = -1) {
        TPaginaCentral p;
        p.Secao = Secao;
        p.AtualizadoEm = QDateTime(QDate(2025, 3, 7), QTime(10, 20, 30));
        for (int i = 0; i < 4; ++i)
            p.Indicadores[i].Titulo = QStringLiteral("Cartao %1").arg(i);
        p.Detalhe.Titulo = QStringLiteral("Detalhe");
        p.Detalhe.Colunas = Colunas;
        for (int r = 0; r < Linhas; ++r) {
            TLinhaCentral l;
            for (const TColunaCentral& c : Colunas) {
                TCelulaCentral celula;
                if (c.Formato == TFormatoMedidaCentral::fmTexto)
                    celula.Texto = QStringLiteral("T%1").arg(r);
                else
                    celula.Numero = Currency::FromInt(r + 1);
                l.Celulas << celula;
            }
            p.Detalhe.Linhas << l;
        }
        p.Detalhe.TotalLinhas = Total < 0 ? Linhas : Total;
        return p;
    }

    std::unique_ptr<TfrmCentralGerencial> janela_;
    int usuarios_ = 0;
};

}  // namespace analytics::teste
