#pragma once

#include "framework/forms/ui/frm_identificacao_cadastro.h"

namespace registrations {

// The code-and-description members of the auxiliary registries: each a list tab and a
// register tab of the main window, opened from its menu command.

class TfrmMarcaCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMarcaCadastroAba(QWidget* parent = nullptr);
};

class TfrmMarcaManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmMarcaManutencaoAba(QWidget* parent = nullptr);
    static TfrmMarcaManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmUnidadeCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmUnidadeCadastroAba(QWidget* parent = nullptr);
};

class TfrmUnidadeManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmUnidadeManutencaoAba(QWidget* parent = nullptr);
    static TfrmUnidadeManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmDepartamentoCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmDepartamentoCadastroAba(QWidget* parent = nullptr);
};

class TfrmDepartamentoManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmDepartamentoManutencaoAba(QWidget* parent = nullptr);
    static TfrmDepartamentoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmPaisCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmPaisCadastroAba(QWidget* parent = nullptr);
};

class TfrmPaisManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmPaisManutencaoAba(QWidget* parent = nullptr);
    static TfrmPaisManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmTipoDocumentoCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTipoDocumentoCadastroAba(QWidget* parent = nullptr);
};

class TfrmTipoDocumentoManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmTipoDocumentoManutencaoAba(QWidget* parent = nullptr);
    static TfrmTipoDocumentoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmCarroCorCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCarroCorCadastroAba(QWidget* parent = nullptr);
};

class TfrmCarroCorManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmCarroCorManutencaoAba(QWidget* parent = nullptr);
    static TfrmCarroCorManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmCarroMarcaCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCarroMarcaCadastroAba(QWidget* parent = nullptr);
};

class TfrmCarroMarcaManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmCarroMarcaManutencaoAba(QWidget* parent = nullptr);
    static TfrmCarroMarcaManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmCombustivelCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCombustivelCadastroAba(QWidget* parent = nullptr);
};

class TfrmCombustivelManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmCombustivelManutencaoAba(QWidget* parent = nullptr);
    static TfrmCombustivelManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmMecanicoCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMecanicoCadastroAba(QWidget* parent = nullptr);
};

class TfrmMecanicoManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmMecanicoManutencaoAba(QWidget* parent = nullptr);
    static TfrmMecanicoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

}  // namespace registrations
