/*
 * Runs ImportarNota against a scripted writer, without a database, to pin down which steps are
 * called and which error reaches the caller. Each case says how every step behaves; the test then
 * compares the kind of outcome, its message and the recorded steps. Failures come in two sorts,
 * EErro and a foreign exception, because only the first is converted when a rollback or commit
 * fails.
 */
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

namespace tools::nfeimport {
namespace {

namespace m = mensagens_gravacao_nota;

// A writer whose steps fail as the case says; it records the steps it was asked for.
enum class Falha { Nenhuma, Propria, Outra };

class GravacaoRoteirizada : public IGravacaoNotaImportada {
public:
    Falha iniciar = Falha::Nenhuma, persistir = Falha::Nenhuma, confirmar = Falha::Nenhuma,
          cancelar = Falha::Nenhuma;
    QStringList passos;

    void Iniciar() override { Passo("Iniciar", iniciar); }
    void Persistir(const TNotaImportada&) override { Passo("Persistir", persistir); }
    void Confirmar() override { Passo("Confirmar", confirmar); }
    void Cancelar() override { Passo("Cancelar", cancelar); }

private:
    // The step is recorded before it can fail, so the failing step is in the list too: a failed
    // Persistir leaves Iniciar, Persistir, Cancelar. The message names the step, which shows whose
    // error came through.
    void Passo(const char* nome, Falha f) {
        passos << QString::fromLatin1(nome);
        if (f == Falha::Propria)
            throw platform::base::EErro(QStringLiteral("falha em ") + QString::fromLatin1(nome));
        if (f == Falha::Outra)
            throw std::logic_error("outra");
    }
};

// MesmaFalha is a step's own EErro passed on unchanged, Indeterminada the converted one, and Outra
// an exception that is no EErro.
enum class Resultado { Sucesso, MesmaFalha, Indeterminada, Outra };

struct Caso {
    const char* nome;
    Falha iniciar, persistir, confirmar, cancelar;
    Resultado resultado;
    QString mensagem;  // of the error that reaches the caller
    QStringList passos;
};

TEST(ImportarNotaTest, RunsTheStepsAndTellsALostConfirmation) {
    // Also the expected list when the commit fails: no Cancelar follows a failed Confirmar.
    const QStringList tudo{"Iniciar", "Persistir", "Confirmar"};
    const QStringList cancelado{"Iniciar", "Persistir", "Cancelar"};
    const Caso casos[] = {
        {"success",
         Falha::Nenhuma,
         Falha::Nenhuma,
         Falha::Nenhuma,
         Falha::Nenhuma,
         Resultado::Sucesso,
         {},
         tudo},
        {"start fails",
         Falha::Propria,
         Falha::Nenhuma,
         Falha::Nenhuma,
         Falha::Nenhuma,
         Resultado::MesmaFalha,
         "falha em Iniciar",
         {"Iniciar"}},
        {"write fails, rollback fine", Falha::Nenhuma, Falha::Propria, Falha::Nenhuma,
         Falha::Nenhuma, Resultado::MesmaFalha, "falha em Persistir", cancelado},
        {"write fails, rollback lost", Falha::Nenhuma, Falha::Propria, Falha::Nenhuma,
         Falha::Propria, Resultado::Indeterminada,
         m::kCancelamentoIndeterminado.arg("falha em Cancelar"), cancelado},
        {"foreign write failure rolled back",
         Falha::Nenhuma,
         Falha::Outra,
         Falha::Nenhuma,
         Falha::Nenhuma,
         Resultado::Outra,
         {},
         cancelado},
        {"commit lost", Falha::Nenhuma, Falha::Nenhuma, Falha::Propria, Falha::Nenhuma,
         Resultado::Indeterminada, m::kGravacaoIndeterminada.arg("falha em Confirmar"), tudo},
        {"foreign commit failure passes",
         Falha::Nenhuma,
         Falha::Nenhuma,
         Falha::Outra,
         Falha::Nenhuma,
         Resultado::Outra,
         {},
         tudo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new writer for each case, so the recorded steps start empty.
        GravacaoRoteirizada g;
        g.iniciar = c.iniciar;
        g.persistir = c.persistir;
        g.confirmar = c.confirmar;
        g.cancelar = c.cancelar;
        // Stays Sucesso unless a handler below changes it.
        Resultado r = Resultado::Sucesso;
        QString mensagem;
        try {
            ImportarNota(g, TNotaImportada{});
        } catch (const EImportacaoNotaIndeterminada& e) {
            // Must be caught before EErro, its base class; otherwise a lost confirmation would
            // count as MesmaFalha.
            r = Resultado::Indeterminada;
            mensagem = e.Mensagem();
        } catch (const platform::base::EErro& e) {
            r = Resultado::MesmaFalha;
            mensagem = e.Mensagem();
        } catch (const std::logic_error&) {
            // The message is left empty, as the cases with a foreign failure expect.
            r = Resultado::Outra;
        }
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(mensagem, c.mensagem);
        EXPECT_EQ(g.passos, c.passos);
    }
    // The cases build their expected text from the same constants, so only this check fixes the
    // wording itself. It compares the beginning because the error's own text takes the place of %1
    // after it.
    EXPECT_TRUE(m::kGravacaoIndeterminada.startsWith(
        QStringLiteral("A confirmação da gravação não foi recebida. Confira a Nota de Entrada "
                       "antes de tentar importá-la novamente.<br>")));
}

}  // namespace
}  // namespace tools::nfeimport
