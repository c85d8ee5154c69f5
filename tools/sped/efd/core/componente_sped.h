#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "tools/sped/efd/core/bloco_9.h"
#include "tools/sped/txt/core/arquivo_geracao.h"
#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped::efd {

// What the EFD ICMS/IPI and EFD Contribuições file components share: the settings each hands
// to all of its blocks (folder, file name, chunk size, delimiter, masks, error handler,
// period), the block 9 that lists the others, the output kept in a temporary file until block
// 9 is written and the failure that discards it. Each component lists its own blocks, raises
// its own exception, puts the period into its own block 0 and says whether an empty folder,
// delimiter or mask is refused.
class TComponenteSped {
public:
    virtual ~TComponenteSped();
    TComponenteSped(const TComponenteSped&) = delete;
    TComponenteSped& operator=(const TComponenteSped&) = delete;

    const QString& Path() const { return path_; }
    // The trimmed folder with a final separator; an empty value raises "Campo não pode ser
    // vazio!" where the component refuses empty settings, else it stays empty.
    void SetPath(const QString& valor);
    const QString& Arquivo() const { return arquivo_; }
    // Keeps the file name only; a folder part of the value goes to Path.
    void SetArquivo(const QString& valor);
    int LinhasBuffer() const { return fxTxt_->LinhasBuffer(); }
    void SetLinhasBuffer(int valor) { fxTxt_->SetLinhasBuffer(valor); }
    const QString& Delimitador() const { return delimitador_; }
    void SetDelimitador(const QString& valor);
    bool ReplaceDelimitador() const { return replaceDelimitador_; }
    void SetReplaceDelimitador(bool valor);
    bool TrimString() const { return trimString_; }
    void SetTrimString(bool valor);
    const QString& CurMascara() const { return curMascara_; }
    void SetCurMascara(const QString& valor);
    const TErrorEvent& OnError() const { return onError_; }
    void SetOnError(TErrorEvent valor);
    TDateTime DT_INI() const { return dtIni_; }
    void SetDT_INI(TDateTime valor);
    TDateTime DT_FIN() const { return dtFin_; }
    void SetDT_FIN(TDateTime valor);
    // The text object's line list; it stays empty, as every block keeps its own lines.
    const QStringList& Conteudo() const { return fxTxt_->Conteudo(); }
    TBloco_9& Bloco_9() const { return *bloco9_; }

    bool Inicializado() const { return inicializado_; }

protected:
    // `recusaVazios`: an empty folder, delimiter or mask raises the component's error.
    explicit TComponenteSped(bool recusaVazios);

    // Every block of the file, 0 first and 9 last.
    virtual QList<TFxSPED*> Blocos() const = 0;
    // Raises the component's own exception with `mensagem`.
    [[noreturn]] virtual void Falha(const QString& mensagem) const = 0;
    // The start or end of the period in the file's record 0000.
    virtual void PeriodoNoRegistro0000(bool inicio, TDateTime valor) = 0;
    // What else a failure discards (the component's spool files).
    virtual void DescartaAoFalhar() {}

    // The settings of a new component, once its blocks exist: the program's folder, "|" as
    // delimiter, "#0.00" as mask and trimmed texts.
    void ConfiguraPadrao();
    // The checks before a generation opens: the period and the output named.
    void ChecaInicio() const;
    // The initial checks of the period, through OnError: the first and last day of a month, in
    // order, and, when `hoje` is given, the end not after it.
    void ChecagensIniciais(const std::optional<QDate>& hoje) const;
    // Block 0 written only after IniciaGeracao.
    void ChecaIniciada() const;
    // One 9900 entry; the entries of every type counted above 0.
    void Novo9900(const QString& registro, int quantidade);
    void Novos9900(const QList<QPair<QString, int>>& contagens);
    // Drops the unfinished file; the writers lose its name, so that nothing recreates it.
    void Falhou();
    // Runs a step of the generation; a failure discards the file and goes on up.
    template <class F>
    void Protegido(F passo) {
        try {
            passo();
        } catch (...) {
            Falhou();
            throw;
        }
    }

    std::unique_ptr<TFxTXTClass> fxTxt_;
    tools::sped::ArquivoGeracao saida_;
    std::unique_ptr<TBloco_9> bloco9_;
    QString arquivo_;
    bool inicializado_ = false;
    TDateTime dtIni_ = 0;
    TDateTime dtFin_ = 0;
    QString path_;

private:
    bool recusaVazios_;
    TErrorEvent onError_;
    QString delimitador_;
    bool replaceDelimitador_ = false;
    bool trimString_ = false;
    QString curMascara_;
};

// A component with its own exception `E` and its own block 0.
template <class E, class Bloco0>
class TComponenteSpedDe : public TComponenteSped {
public:
    Bloco0& Bloco_0() const { return *bloco0_; }

protected:
    using TComponenteSped::TComponenteSped;

    [[noreturn]] void Falha(const QString& mensagem) const override { throw E(mensagem); }
    void PeriodoNoRegistro0000(bool inicio, TDateTime valor) override {
        (inicio ? bloco0_->Registro0000().DT_INI : bloco0_->Registro0000().DT_FIN) = valor;
    }

    // The writers' output and chunk size for a new generation, every block not written and
    // empty; `limpaContagens` also zeroes their tallies.
    void PreparaBlocos(bool limpaContagens) {
        for (TFxSPED* b : Blocos()) {
            b->SetNomeArquivo(fxTxt_->NomeArquivo());
            b->SetLinhasBuffer(fxTxt_->LinhasBuffer());
            b->SetGravado(false);
            b->Conteudo().clear();
            if (limpaContagens) {
                b->LimpaContagem();
            }
        }
    }
    // Block 9 without lines and entries.
    void ZeraBloco9() {
        bloco9_->Registro9990().QTD_LIN_9 = 0;
        bloco9_->Registro9999().QTD_LIN = 0;
        bloco9_->Registro9900() = TRegistro9900List();
    }
    // Block 0's opening: 0000 and 0001 written and listed in block 9. False, writing nothing,
    // when block 0 is written already.
    bool EscreveAberturaBloco0() {
        if (bloco0_->Gravado()) {
            return false;
        }
        ChecaIniciada();
        Protegido([&] {
            Novo9900(QStringLiteral("0000"), 1);
            bloco0_->WriteRegistro0000();
            bloco0_->WriteRegistro0001();
            Novo9900(QStringLiteral("0001"), 1);
        });
        return true;
    }

    std::unique_ptr<Bloco0> bloco0_;
};

}  // namespace tools::sped::efd
